#pragma once
// The text tables of the run, one per kind of text, each entry numbered and holding one text per
// language. Labels, buttons and messages are found by their English text, so code names a text as
// it reads in English (Tr("Settings")); the numbered kinds (tutorial steps, chat lines, thoughts,
// product names by product number, loading tips) are found by number. The tables are data files
// read once at start-up; until they are installed every lookup answers the English text itself.
#include <array>
#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ClotheDataType.h"
#include "game/core/Languages.h"

namespace game {

struct LevelsTransData {
  int TransNum = 0;
  std::array<std::string, kLanguageCount> translations;  // by language number
  std::string_view In(Languages language) const { return translations[static_cast<size_t>(language)]; }
};

class LanguageDataSO {
 public:
  LanguageDataSO() = default;
  explicit LanguageDataSO(std::vector<LevelsTransData> entries);

  const std::vector<LevelsTransData>& levelsTransData() const { return entries_; }
  // The last entry with that number or that English text; null when none has it.
  const LevelsTransData* ById(int id) const;
  const LevelsTransData* ByEnglish(std::string_view english) const;
  // The text numbered id in the stored language; empty when no entry has the number.
  std::string_view GetLanguageByIds(int id) const;
  int HighestNumber() const;  // 0 for an empty table

 private:
  std::vector<LevelsTransData> entries_;
  std::map<int, size_t> byId_;
  std::map<std::string, size_t, std::less<>> byEnglish_;
};

struct RuntimeLanguageUpdater {
  LanguageDataSO languageDataSO;            // labels, buttons and messages, by their English text
  LanguageDataSO tutorialDataSO;            // tutorial instructions, number = step + 1
  LanguageDataSO chatBoxDialogueDataSO;     // customers' chat lines, 1 to the highest number
  LanguageDataSO thoughtBoxDialogueDataSO;  // customers' thought texts
  LanguageDataSO productNamesDataSO;        // product names, number = product type number
  LanguageDataSO loadingTipsDataSO;         // the loading screen's tips, by their English text

  // The installed tables (empty ones before the first install). The shared form keeps a table
  // alive for whoever holds an entry of it while a new set is installed.
  static const std::shared_ptr<const RuntimeLanguageUpdater>& instance();
  static void Install(std::shared_ptr<const RuntimeLanguageUpdater> tables);
};

// The label, button or message in the stored language. A text the table lacks is logged once
// (while a table is installed) and answered as it is.
std::string_view Tr(std::string_view english);

// The product's name in the stored language; before the tables are installed, the catalogue's own.
std::string_view ProductName(ClotheDataType type);

// A loading-screen tip in the stored language; a tip the table lacks is answered as it is.
std::string_view TipText(std::string_view english);

// Tr of a text with fmt placeholders ("Day {0}"), filled with the arguments. The tables check at
// load that every translation has the English text's placeholders; should one still not format,
// the English text is used.
std::string VFormatTr(std::string_view english, fmt::format_args args);
template <class... A>
std::string TrFormat(std::string_view english, const A&... args) {
  return VFormatTr(english, fmt::make_format_args(args...));
}

}  // namespace game
