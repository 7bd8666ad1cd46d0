// Labels in the player's language: fixed labels and labels that code fills follow a change of
// language at once, hidden ones when they show again; lookups fall back to the English text.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/DB.h"
#include "game/core/LanguageUpdater.h"
#include "game/core/TextTables.h"
#include "game/localization/ChooseLanguage.h"
#include "tests/support/ExpectLog.h"
#include "tests/support/TestWorld.h"

namespace {

using game::Languages;

// An entry whose text in each language names the language's number: "Save#8" is the Thai one.
game::LevelsTransData Entry(int number, const std::string& english) {
  game::LevelsTransData e{number, {}};
  for (int l = 0; l < game::kLanguageCount; ++l)
    e.translations[static_cast<size_t>(l)] = english + "#" + std::to_string(l);
  // English carries no number, since labels are looked up by their English text and "Save" has to
  // match exactly.
  e.translations[0] = english;
  return e;
}

// Installs small tables for each test and takes them out afterwards. They are reached through one
// shared instance, so tables left behind would leak into the next test.
class LanguageLabels : public testing_support::TestWorld {
 protected:
  LanguageLabels() {
    auto tables = std::make_shared<game::RuntimeLanguageUpdater>();
    // Number 9 is there twice on purpose: the lookup test expects the later entry to win.
    tables->languageDataSO =
        game::LanguageDataSO({Entry(1, "Save"), Entry(2, "Shop section {0}"), Entry(3, "Open"),
                              Entry(4, "Close"), Entry(9, "Cart"), Entry(9, "Basket")});
    tables->tutorialDataSO = game::LanguageDataSO({Entry(5, "Tap the box")});
    game::RuntimeLanguageUpdater::Install(std::move(tables));
  }
  ~LanguageLabels() override { game::RuntimeLanguageUpdater::Install(nullptr); }

  engine::Text& NewLabel(const char* name, std::string_view text) {
    auto* label = engine::NewObject(name)->AddComponent<engine::Text>();
    label->SetText(text);
    return *label;
  }
};

TEST_F(LanguageLabels, EveryLabelShowsTheChosenLanguageAtOnceAndHiddenOnesWhenShown) {
  engine::Text& fixed = NewLabel("Fixed", "Save");
  ASSERT_NE(game::LanguageUpdater::BindLabel(fixed), nullptr);
  engine::Text& section = NewLabel("Section", "Shop section {0}");
  // The argument is kept apart from the template, so it can be filled in again after each change
  // of language.
  game::LanguageUpdater::BindLabel(section)->SetArgs({"2"});
  engine::Text& hidden = NewLabel("Hidden", "Save");
  game::LanguageUpdater::BindLabel(hidden);
  StepFrames(1);
  EXPECT_EQ(section.text(), "Shop section 2");
  hidden.gameObject().SetActive(false);

  game::ChooseLanguage(Languages::Thai);
  // Translations are counted from 0, so number 8 is the ninth.
  EXPECT_EQ(game::DB::LanguageID(), 8);
  EXPECT_EQ(fixed.text(), "Save#8") << "the ninth translation";
  // The Thai template is "Shop section {0}#8", and filling in the 2 gives this text.
  EXPECT_EQ(section.text(), "Shop section 2#8");
  EXPECT_EQ(hidden.text(), "Save") << "a hidden label waits";
  // Showing the label is enough to bring it up to date; no frame is stepped before the check.
  hidden.gameObject().SetActive(true);
  EXPECT_EQ(hidden.text(), "Save#8");

  game::ChooseLanguage(Languages::Chinese);
  EXPECT_EQ(fixed.text(), "Save#19");

  // Labels destroyed, shown or hidden, hear no more of it.
  hidden.gameObject().SetActive(false);
  // One label goes while hidden and the other while shown. Either would be called after its end by
  // the next change of language if it were still listening.
  engine::Destroy(&hidden.gameObject());
  engine::Destroy(&section.gameObject());
  StepFrames(1);
  game::ChooseLanguage(Languages::German);
  EXPECT_EQ(fixed.text(), "Save#9");
}

TEST_F(LanguageLabels, ALabelThatCodeFillsFollowsTheLanguageAndItsLatestText) {
  engine::Text& button = NewLabel("Button", "");
  StepFrames(1);
  // The label started out empty, so the link to the table entry comes from this call and not from
  // its first text.
  game::SetTranslatedText(button, "Open");
  game::ChooseLanguage(Languages::German);
  EXPECT_EQ(button.text(), "Open#9");
  // The caller passes the English text even while German is chosen, and the label shows the
  // translation at once.
  game::SetTranslatedText(button, "Close");
  EXPECT_EQ(button.text(), "Close#9");
  game::ChooseLanguage(Languages::English);
  EXPECT_EQ(button.text(), "Close") << "the latest text, not the first";
  game::SetTranslatedText(button, "Shop section {0}", {"4"});
  game::ChooseLanguage(Languages::German);
  EXPECT_EQ(button.text(), "Shop section 4#9") << "filled in, in the new language";
  game::ChooseLanguage(Languages::English);

  // Set up before the call that is expected to log the missing entry.
  testing_support::ExpectLog missing("\"Shut {0}\" has no entry in the labels table");
  game::SetTranslatedText(button, "Shut {0}", {"now"});
  EXPECT_EQ(button.text(), "Shut now") << "shown in English, filled in";
  game::ChooseLanguage(Languages::German);
  // Were the label still tied to "Shop section {0}", the change to German would overwrite this
  // text.
  EXPECT_EQ(button.text(), "Shut now") << "no longer bound to the old entry";
}

TEST_F(LanguageLabels, LookupsTakeTheLaterEntryAndFallBack) {
  const auto& tables = *game::RuntimeLanguageUpdater::instance();
  EXPECT_EQ(tables.languageDataSO.ById(9)->In(Languages::English), "Basket") << "the later of two entries";
  game::ChooseLanguage(Languages::Japanese);
  EXPECT_EQ(tables.tutorialDataSO.GetLanguageByIds(5), "Tap the box#11");
  // An unknown number gives an empty text, whereas an unknown English text is handed back as it
  // is.
  EXPECT_EQ(tables.tutorialDataSO.GetLanguageByIds(6), "") << "no such number";
  EXPECT_EQ(game::Tr("Save"), "Save#11");
  EXPECT_EQ(game::TrFormat("Shop section {0}", 3), "Shop section 3#11");
  {
    testing_support::ExpectLog missing("\"Unknown\" has no entry");
    EXPECT_EQ(game::Tr("Unknown"), "Unknown");
    EXPECT_EQ(game::Tr("Unknown"), "Unknown");
    // Two lookups of the same unknown text make one log entry, so a label asked for again and
    // again does not flood the log.
    EXPECT_EQ(missing.seen(), 1) << "reported once";
  }
  game::DB::SetLanguageID(42);  // a damaged store
  // An id that matches no language must not index past the translations; the English text is used.
  EXPECT_EQ(game::Tr("Save"), "Save");
}

}  // namespace
