// Every label a canvas shows reads in the player's language: in German, each label with words is
// a text of the tables (its figures filled in), a product's name, a language's own name or the
// game's title. A label whose words come from nowhere in the tables fails, naming it.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/ui/Text.h"
#include "game/core/DB.h"
#include "game/core/TextTables.h"
#include "game/localization/ChooseLanguage.h"
#include "game/purchasing/ShopCanvas.h"
#include "game/settings/SettingsUI.h"
#include "tests/support/TestWorld.h"

namespace {

using game::Languages;

class LanguageCoverage : public testing_support::TestWorld {
 protected:
  LanguageCoverage() {
    std::string error;
    EXPECT_TRUE(content::RegisterAll({}, error)) << error;
    const auto& tables = *game::RuntimeLanguageUpdater::instance();
    for (const game::LanguageDataSO* table : {&tables.languageDataSO, &tables.productNamesDataSO})
      for (const game::LevelsTransData& entry : table->levelsTransData()) Allow(std::string(entry.In(kShown)));
    for (const game::LanguageInfo& language : game::kLanguageInfo) Allow(std::string(language.name));
  }
  static constexpr Languages kShown = Languages::German;

  // A text of the tables, its placeholders standing for any figures or names.
  void Allow(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]*+?\\])");
    static const std::regex placeholder(R"(\\\{\d+[^}]*\\\})");
    std::string pattern = std::regex_replace(text, special, R"(\$&)");
    pattern = std::regex_replace(pattern, std::regex(R"(\{)"), R"(\{)");
    pattern = std::regex_replace(pattern, std::regex(R"(\})"), R"(\})");
    pattern = std::regex_replace(pattern, placeholder, ".+");
    known_.emplace_back(pattern);
  }
  bool Known(const std::string& text) const {
    for (const std::regex& k : known_)
      if (std::regex_match(text, k)) return true;
    return false;
  }
  static bool HasWords(const std::string& text) {
    for (unsigned char c : text)
      if (std::isalpha(c) || c >= 0xC4) return true;
    return false;
  }
  // Every label shown now; returns how many have words.
  int CheckShownLabels(const char* where) {
    int withWords = 0;
    for (const engine::Text* text : world().FindObjectsOfType<engine::Text>()) {
      const std::string& shown = text->plainText();
      if (!text->gameObject().activeInHierarchy() || !HasWords(shown)) continue;
      ++withWords;
      EXPECT_TRUE(Known(shown)) << where << ": " << text->transform().parent()->gameObject().name << "/"
                                << text->gameObject().name << " shows '" << shown << "', which no table has";
    }
    return withWords;
  }

 private:
  std::vector<std::regex> known_;
};

TEST_F(LanguageCoverage, EveryCanvasOfTheMenuAndTheShopShowsTextsOfTheTables) {
  game::DB::SetFirstLanguageSelection(0);
  world().LoadScene("Menu");
  StepFrames(3);
  game::ChooseLanguage(kShown);
  StepFrames(1);
  EXPECT_GT(CheckShownLabels("menu"), 20);

  world().LoadScene("Gameplay");
  StepFrames(3);
  auto* settings = world().FindObjectOfType<game::SettingsUI>(true);
  auto* shop = world().FindObjectOfType<game::ShopCanvas>(true);
  ASSERT_TRUE(settings && settings->langPanel && settings->privacyPanel && shop);
  settings->gameObject().SetActive(true);
  settings->langPanel->SetActive(true);
  settings->privacyPanel->SetActive(true);
  shop->gameObject().SetActive(true);
  StepFrames(2);
  EXPECT_GT(CheckShownLabels("gameplay"), 80);
}

}  // namespace
