// Every text of every table, in every language, is drawn by the fonts the game finds: no
// missing-glyph boxes; and the scripts that need shaping are shaped (Arabic joined, Devanagari's
// vowel sign moved before its consonant).
#include <gtest/gtest.h>

#include <string>

#include "content/loading/GameData.h"
#include "content/loading/LanguageData.h"
#include "frontend/text/FontStack.h"
#include "frontend/text/TextShaper.h"

namespace {

using frontend::DecodeUtf8;

frontend::FontStack& Fonts() {
  static frontend::FontStack fonts(frontend::FontStack::DebianSlots());
  return fonts;
}

// Spaces, joiners and marks that fonts draw with no glyph of their own.
bool Invisible(char32_t c) { return c == U' ' || c == U'\n' || c == 0x200C || c == 0x200D || c == 0xFE0F; }

TEST(TranslationGlyphs, EveryTextOfEveryTableHasItsGlyphs) {
  const auto tables = content::LoadLanguageTables(content::DefaultDataDir() / "texts");
  const game::LanguageDataSO* all[] = {&tables->languageDataSO, &tables->chatBoxDialogueDataSO,
                                       &tables->thoughtBoxDialogueDataSO, &tables->productNamesDataSO,
                                       &tables->tutorialDataSO, &tables->loadingTipsDataSO};
  int texts = 0;
  for (const game::LanguageDataSO* table : all)
    for (const game::LevelsTransData& entry : table->levelsTransData())
      for (size_t l = 0; l < entry.translations.size(); ++l, ++texts)
        for (char32_t c : DecodeUtf8(entry.translations[l]))
          if (!Invisible(c)) {
            EXPECT_GE(Fonts().FontFor(c), 0)
                << "U+" << std::hex << static_cast<unsigned>(c) << " of entry " << std::dec << entry.TransNum << " in "
                << game::kLanguageInfo[l].member << ": " << entry.translations[l];
          }
  EXPECT_GT(texts, 20 * 200);
  for (const game::LanguageInfo& language : game::kLanguageInfo)
    for (char32_t c : DecodeUtf8(language.name))
      if (!Invisible(c)) {
        EXPECT_GE(Fonts().FontFor(c), 0) << language.name;
      }
}

TEST(TranslationGlyphs, JoiningAndReorderingScriptsAreShaped) {
  frontend::TextShaper shaper(Fonts());
  // Arabic letters take their joined forms: the word is not its letters drawn one by one.
  const auto word = shaper.Shape("سعر", 32).lines.at(0).glyphs;
  std::vector<std::uint32_t> alone;
  for (const char* letter : {"ر", "ع", "س"}) alone.push_back(shaper.Shape(letter, 32).lines.at(0).glyphs.at(0).glyph);
  ASSERT_EQ(word.size(), 3u);
  int joined = 0;
  for (size_t i = 0; i < 3; ++i) joined += word[i].glyph != alone[i];
  EXPECT_GE(joined, 2) << "the first and middle letters join";
  // Devanagari "कि": the vowel sign i is written before the consonant it follows.
  const auto ki = shaper.Shape("कि", 32).lines.at(0).glyphs;
  ASSERT_EQ(ki.size(), 2u);
  EXPECT_EQ(ki[0].cluster, ki[1].cluster) << "one cluster";
  EXPECT_NE(ki[0].glyph, shaper.Shape("क", 32).lines.at(0).glyphs.at(0).glyph) << "the sign comes first";
}

}  // namespace
