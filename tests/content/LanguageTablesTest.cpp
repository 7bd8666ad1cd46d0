// The text tables as shipped load without a fault, and a faulty table is read as far as it can be:
// each fault logged with its entry, the English text shown where a translation cannot be.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/loading/GameData.h"
#include "content/loading/LanguageData.h"
#include "tests/engine/prefs/PrefsFixture.h"
#include "tests/support/ExpectLog.h"

namespace {

using game::Languages;

// Every language's member with the text "<English> <member>", as a JSON object's members.
std::string AllLanguages(const std::string& english) {
  // English stands apart because its text gets no suffix, and the loop starts at 1 to pass over
  // it. "Day {0}" thus gives Thai the text "Day {0} Thai", which keeps the placeholder. The text
  // goes in unescaped, so it must hold no quote or backslash.
  std::string members = "\"English\": \"" + english + "\"";
  for (size_t l = 1; l < game::kLanguageInfo.size(); ++l)
    members += ", \"" + std::string(game::kLanguageInfo[l].member) + "\": \"" + english + " " +
               std::string(game::kLanguageInfo[l].member) + "\"";
  return members;
}

class LanguageTables : public ::testing::Test {
 protected:
  // A folder of its own: tests of this fixture run side by side.
  prefs_test::TempFolder folder;
  // Refers into `folder`, which has to be declared first, as members are constructed in the order
  // of their declaration.
  const std::filesystem::path& dir = folder.path();
  std::filesystem::path Write(const std::string& text) {
    // The name is the same for each call, so a table has to be loaded before the next one is
    // written.
    const std::filesystem::path file = dir / "table.json";
    std::ofstream(file) << text;
    return file;
  }
};

TEST_F(LanguageTables, TheShippedTablesHaveEveryLanguageForEveryEntry) {
  const auto tables = content::LoadLanguageTables(content::DefaultDataDir() / "texts");
  const game::LanguageDataSO& labels = tables->languageDataSO;
  // Guards the loop below, which would pass on an empty table without checking anything.
  ASSERT_GT(labels.levelsTransData().size(), 50u);
  for (const game::LevelsTransData& entry : labels.levelsTransData())
    for (const std::string& text : entry.translations) EXPECT_FALSE(text.empty()) << entry.TransNum;
  ASSERT_NE(labels.ByEnglish("Wrong amount entered!"), nullptr);
  // Chinese reads as the game first said it; the languages before it are translations.
  EXPECT_EQ(labels.ByEnglish("Wrong amount entered!")->In(Languages::Chinese), "金额输入错误！");
  EXPECT_EQ(labels.ByEnglish("AM")->In(Languages::Chinese), "上午");
  EXPECT_EQ(labels.ByEnglish("Requires product licence {0}")->In(Languages::Chinese), "要求产品许可证 {0}");
  EXPECT_GE(tables->loadingTipsDataSO.levelsTransData().size(), 10u) << "the loading screen's tips";
}

TEST_F(LanguageTables, AFaultyEntryIsLoggedAndShowsEnglishWhereItMust) {
  const struct {
    const char* name;
    // Where a language is repeated after the members from AllLanguages, the later, faulty text is
    // the one that has to count; the good one before it must not hide the fault.
    std::string entries;
    const char* logged;
  } cases[] = {
      {"a language missing", "{\"TransNum\": 1, \"English\": \"Save\"}", "has no Arabic, Polish, Portuguese"},
      {"an empty text", "{" + AllLanguages("Save") + ", \"TransNum\": 1, \"Thai\": \"\"}",
       "has no Thai text; English is shown"},
      {"a placeholder lost", "{\"TransNum\": 1, " + AllLanguages("Day {0}") + ", \"German\": \"Tag\"}",
       "the German text does not have the English placeholders"},
      {"a misspelt language", "{\"TransNum\": 1, " + AllLanguages("Save") + ", \"Portugese\": \"Salvar\"}",
       "has the unknown member \"Portugese\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set up before the load, so that it is there when the fault is logged.
    testing_support::ExpectLog logged(c.logged);
    const game::LanguageDataSO table =
        content::LoadLanguageTable(Write("[" + c.entries + "]"), content::TableKey::Number);
    // A fault in one language does not cost the entry: it is kept, and no language is left with an
    // empty text.
    ASSERT_EQ(table.levelsTransData().size(), 1u);
    const game::LevelsTransData& entry = table.levelsTransData()[0];
    for (const std::string& text : entry.translations) EXPECT_FALSE(text.empty());
    if (std::string(c.name) == "an empty text") {
      EXPECT_EQ(entry.In(Languages::Thai), "Save");
    }
    // "Tag" has lost {0}, so there would be no place for the day's number; the English text is
    // used in its stead.
    if (std::string(c.name) == "a placeholder lost") {
      EXPECT_EQ(entry.In(Languages::German), "Day {0}");
    }
  }
}

TEST_F(LanguageTables, EntriesWithoutANumberOrEnglishAreLeftOutAndTheLaterOfTwoWins) {
  testing_support::ExpectLog noNumber("needs a whole \"TransNum\"; left out");
  testing_support::ExpectLog noEnglish("has no English text; left out");
  testing_support::ExpectLog twice("number 1 is used twice; the later entry is used");
  testing_support::ExpectLog sameText("\"One\" is in the table twice");
  // Of the six elements, one gives its number as the string "2" and one is a bare 7, so both lack
  // a usable number, and number 3 lacks English. That leaves One and Uno under number 1 and One
  // under number 4.
  const game::LanguageDataSO table = content::LoadLanguageTable(
      Write("[{\"TransNum\": 1, " + AllLanguages("One") + "}, {\"TransNum\": \"2\", " + AllLanguages("Two") +
            "}, 7, {\"TransNum\": 3, \"Arabic\": \"x\"}, {\"TransNum\": 1, " + AllLanguages("Uno") + "}, " +
            "{\"TransNum\": 4, " + AllLanguages("One") + "}]"),
      content::TableKey::EnglishText);
  EXPECT_EQ(noNumber.seen(), 2);
  // Both entries numbered 1 stay in the list. Only the lookups prefer the later one, so number 1
  // finds Uno and the text "One" finds number 4.
  ASSERT_EQ(table.levelsTransData().size(), 3u);
  EXPECT_EQ(table.ById(1)->In(Languages::English), "Uno");
  EXPECT_EQ(table.ByEnglish("One")->TransNum, 4);
  EXPECT_EQ(table.HighestNumber(), 4);
}

TEST_F(LanguageTables, AMissingOrBrokenFileLeavesAnEmptyTable) {
  testing_support::ExpectLog missing("is missing or cannot be read");
  testing_support::ExpectLog notAnArray("is not a JSON array of entries");
  EXPECT_TRUE(content::LoadLanguageTable(dir / "none.json", content::TableKey::Number).levelsTransData().empty());
  // This text breaks off midway and is no valid JSON, while the next one is valid but an object.
  // Both lead to the same message, hence the count of 2 at the end.
  EXPECT_TRUE(
      content::LoadLanguageTable(Write("[{\"TransNum\": 1,"), content::TableKey::Number).levelsTransData().empty());
  EXPECT_TRUE(
      content::LoadLanguageTable(Write("{\"TransNum\": 1}"), content::TableKey::Number).levelsTransData().empty());
  EXPECT_EQ(notAnArray.seen(), 2);
}

}  // namespace
