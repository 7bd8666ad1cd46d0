/*
 * Answers text lookups from one installed, shared set of tables, in the language stored in DB at
 * the moment of the call. Since the language is read anew each time, changing it needs no
 * reinstall, but text already shown must be looked up again. Missing entries fall back to the
 * English text or the catalogue name, or to an empty view for a lookup by number.
 */
#include "game/core/TextTables.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/core/DB.h"

namespace game {

namespace {

// Starts with empty tables and Install never stores null, so callers dereference it unchecked.
std::shared_ptr<const RuntimeLanguageUpdater>& Installed() {
  static std::shared_ptr<const RuntimeLanguageUpdater> tables = std::make_shared<const RuntimeLanguageUpdater>();
  return tables;
}

// Texts already reported missing, so a label refreshed every second logs its fault once.
std::set<std::string, std::less<>>& Reported() {
  static std::set<std::string, std::less<>> reported;
  return reported;
}

}  // namespace

Languages CurrentLanguage() {
  const int stored = DB::LanguageID();
  return stored >= 0 && stored < kLanguageCount ? static_cast<Languages>(stored) : Languages::English;
}

LanguageDataSO::LanguageDataSO(std::vector<LevelsTransData> entries) : entries_(std::move(entries)) {
  // The maps hold positions, not pointers, so they stay valid when the whole table is copied or
  // moved.
  for (size_t i = 0; i < entries_.size(); ++i) {
    byId_[entries_[i].TransNum] = i;  // a later entry replaces an earlier one
    byEnglish_.insert_or_assign(std::string(entries_[i].In(Languages::English)), i);
  }
}

const LevelsTransData* LanguageDataSO::ById(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &entries_[it->second];
}

const LevelsTransData* LanguageDataSO::ByEnglish(std::string_view english) const {
  auto it = byEnglish_.find(english);
  return it == byEnglish_.end() ? nullptr : &entries_[it->second];
}

std::string_view LanguageDataSO::GetLanguageByIds(int id) const {
  const LevelsTransData* entry = ById(id);
  return entry ? entry->In(CurrentLanguage()) : std::string_view{};
}

// The map is ordered by number, so its last key is the highest.
int LanguageDataSO::HighestNumber() const { return byId_.empty() ? 0 : byId_.rbegin()->first; }

const std::shared_ptr<const RuntimeLanguageUpdater>& RuntimeLanguageUpdater::instance() { return Installed(); }

void RuntimeLanguageUpdater::Install(std::shared_ptr<const RuntimeLanguageUpdater> tables) {
  Installed() = tables ? std::move(tables) : std::make_shared<const RuntimeLanguageUpdater>();
  // Lets a text missing from the new set be logged again.
  Reported().clear();
  // The interface reads in the stored language's direction, mirrored for Arabic.
  engine::Canvas::SetRightToLeftQuery([] { return Info(CurrentLanguage()).rightToLeft; });
}

// The view points into the installed table, or at the caller's own text when there is no entry, so
// it must not outlive either.
std::string_view Tr(std::string_view english) {
  if (english.empty()) return english;
  const LanguageDataSO& labels = Installed()->languageDataSO;
  if (const LevelsTransData* entry = labels.ByEnglish(english)) return entry->In(CurrentLanguage());
  // The empty-table test comes first, so lookups made before installation are not marked as
  // reported.
  if (!labels.levelsTransData().empty() && Reported().emplace(english).second)
    engine::Log::Error("\"{}\" has no entry in the labels table (content/data/texts/labels.json)", english);
  return english;
}

std::string_view ProductName(ClotheDataType type) {
  const LevelsTransData* entry = Installed()->productNamesDataSO.ById(static_cast<int>(type));
  return entry ? entry->In(CurrentLanguage()) : DisplayName(type);
}

std::string_view TipText(std::string_view english) {
  const LevelsTransData* entry = Installed()->loadingTipsDataSO.ByEnglish(english);
  return entry ? entry->In(CurrentLanguage()) : english;
}

// Tries the translation, then the English text, then gives up formatting. "Day {0}" with 3 gives
// "Day 3"; a translation asking for {1} throws and falls back to that. If the English fails too,
// its raw text is returned, so a format error never reaches the caller.
std::string VFormatTr(std::string_view english, fmt::format_args args) {
  try {
    return fmt::vformat(Tr(english), args);
  } catch (const fmt::format_error&) {
    engine::Log::Error("The translation of \"{}\" does not format; shown in English", english);
  }
  try {
    return fmt::vformat(english, args);
  } catch (const fmt::format_error& e) {
    engine::Log::Error("\"{}\" does not format: {}", english, e.what());
    return std::string(english);
  }
}

}  // namespace game
