/*
 * Loads the text tables from their JSON files, turning faults in the data into log messages and
 * English fallbacks. LoadLanguageTables names the files and fills one shared updater;
 * LoadLanguageTable reads each file through ReadArray, then puts every element through ReadEntry
 * and collects those that pass. A file that can't be used gives an empty table, and a rejected
 * entry is skipped without disturbing its neighbours. English is the yardstick throughout: an
 * entry must have it, and the other languages are measured against it.
 */
#include "content/loading/LanguageData.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

namespace content {

using game::kLanguageCount;
using game::kLanguageInfo;
using game::Languages;
using nlohmann::json;

namespace {

// The placeholders of a text ("{0}", "{1:.2f}"), sorted: a translation must fill the same ones.
std::vector<std::string> Placeholders(std::string_view text) {
  std::vector<std::string> found;
  // The search resumes just past the opening brace, so "{0} of {1}" yields "{0}" and "{1}". A
  // brace that is never closed ends the scan, keeping what was found so far.
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    found.emplace_back(text.substr(open, close - open + 1));
  }
  // Sorting lets a translation change the word order: "{1} {0}" matches "{0} {1}". Repeats are
  // kept and formats compared as written, so "{0}" and "{0:.2f}" differ.
  std::sort(found.begin(), found.end());
  return found;
}

std::optional<json> ReadArray(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Error("Text table {} is missing or cannot be read: its texts show in English", file.string());
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The false turns off exceptions. Broken syntax then gives a discarded value, which is not an
  // array, so the one check below catches both bad JSON and a wrong outermost type.
  json entries = json::parse(text.str(), nullptr, false);
  if (!entries.is_array()) {
    engine::Log::Error("Text table {} is not a JSON array of entries: its texts show in English",
                       file.string());
    return std::nullopt;
  }
  return entries;
}

std::optional<game::LevelsTransData> ReadEntry(const json& entry, const std::string& where) {
  // The order matters: at() throws when the member is absent, so the object and contains tests
  // must come first. A number written as 3.0 is refused too, being stored as floating point.
  if (!entry.is_object() || !entry.contains("TransNum") || !entry.at("TransNum").is_number_integer()) {
    engine::Log::Error("{} needs a whole \"TransNum\"; left out", where);
    return std::nullopt;
  }
  game::LevelsTransData data;
  data.TransNum = entry.at("TransNum").get<int>();
  const std::string numbered = fmt::format("{} (number {})", where, data.TransNum);
  // A named key, not a structured binding: the web build's compiler cannot capture those yet.
  for (const auto& item : entry.items()) {
    const std::string& member = item.key();
    // An unknown member is only reported, and the entry is still read. A misspelt language name
    // thus shows up here and again as a missing translation below.
    if (member != "TransNum" && std::none_of(kLanguageInfo.begin(), kLanguageInfo.end(),
                                             [&](const game::LanguageInfo& l) { return l.member == member; }))
      engine::Log::Error("{} has the unknown member \"{}\"", numbered, member);
  }
  // Absent, non-string and empty members all come back as an empty string, so the code below has a
  // single case to test.
  const auto text = [&](const game::LanguageInfo& language) -> std::string {
    auto it = entry.find(language.member);
    if (it == entry.end() || !it->is_string() || it->get<std::string>().empty()) return {};
    return it->get<std::string>();
  };
  const std::string english = text(kLanguageInfo[0]);
  if (english.empty()) {
    engine::Log::Error("{} has no English text; left out", numbered);
    return std::nullopt;
  }
  const std::vector<std::string> placeholders = Placeholders(english);
  std::string missing;
  // English goes through the loop as well. It is neither empty nor different from its own
  // placeholders, so it reaches its slot unchanged.
  for (int l = 0; l < kLanguageCount; ++l) {
    const game::LanguageInfo& language = kLanguageInfo[static_cast<size_t>(l)];
    std::string translation = text(language);
    if (translation.empty()) {
      // Gathers the languages lacking a text, separated by commas, so that an entry gets one
      // message about them and not one for each.
      missing += fmt::format("{}{}", missing.empty() ? "" : ", ", language.member);
      translation = english;
    } else if (Placeholders(translation) != placeholders) {
      engine::Log::Error("{}: the {} text does not have the English placeholders; English is shown", numbered,
                         language.member);
      translation = english;
    }
    // Slots follow the order of kLanguageInfo, and none is left empty: each holds its own
    // translation or the English text.
    data.translations[static_cast<size_t>(l)] = std::move(translation);
  }
  if (!missing.empty()) engine::Log::Error("{} has no {} text; English is shown", numbered, missing);
  return data;
}

}  // namespace

// The key only decides whether repeated English texts are reported; the entries stored are the
// same either way.
game::LanguageDataSO LoadLanguageTable(const std::filesystem::path& file, TableKey key) {
  const std::optional<json> entries = ReadArray(file);
  if (!entries) return {};
  engine::Log::Debug("Total array length: {}", entries->size());
  std::vector<game::LevelsTransData> table;
  std::set<int> numbers;
  std::set<std::string> englishTexts;
  for (size_t i = 0; i < entries->size(); ++i) {
    // The position counts from 0 and includes entries that were left out, so it matches the place
    // in the file.
    const std::string where = fmt::format("Text table {}: entry {}", file.string(), i);
    std::optional<game::LevelsTransData> entry = ReadEntry((*entries)[i], where);
    if (!entry) continue;
    // Duplicates are reported but not dropped: both entries go into the table in file order, which
    // LanguageDataSO needs to tell the later one.
    if (!numbers.insert(entry->TransNum).second)
      engine::Log::Error("{}: number {} is used twice; the later entry is used", where, entry->TransNum);
    if (key == TableKey::EnglishText && !englishTexts.emplace(entry->In(Languages::English)).second)
      engine::Log::Error("{}: \"{}\" is in the table twice; the later entry is used", where,
                         entry->In(Languages::English));
    table.push_back(std::move(*entry));
  }
  return game::LanguageDataSO(std::move(table));
}

std::shared_ptr<game::RuntimeLanguageUpdater> LoadLanguageTables(const std::filesystem::path& textsDir) {
  auto tables = std::make_shared<game::RuntimeLanguageUpdater>();
  tables->languageDataSO = LoadLanguageTable(textsDir / "labels.json", TableKey::EnglishText);
  tables->chatBoxDialogueDataSO = LoadLanguageTable(textsDir / "customer_chat.json", TableKey::Number);
  tables->thoughtBoxDialogueDataSO = LoadLanguageTable(textsDir / "customer_thoughts.json", TableKey::Number);
  tables->productNamesDataSO = LoadLanguageTable(textsDir / "products.json", TableKey::Number);
  tables->loadingTipsDataSO = LoadLanguageTable(textsDir / "tips.json", TableKey::EnglishText);
  // The loading screen never shows the last two tips, so fewer than three leaves it none.
  if (tables->loadingTipsDataSO.levelsTransData().size() < 3)
    engine::Log::Error("Text table tips.json has fewer than 3 tips: the loading screen shows none");
  // Product numbers are the values of ClotheDataType; the check starts at 1, passing over 0. It
  // needs productNamesDataSO to be loaded already.
  for (int n = 1; n < game::kProductTypeCount; ++n)
    if (!tables->productNamesDataSO.ById(n))
      engine::Log::Error("Text table products.json has no name for product {} ({}); its catalogue name is shown", n,
                         game::KeyName(static_cast<game::ClotheDataType>(n)));
  tables->tutorialDataSO = LoadLanguageTable(textsDir / "tutorial.json", TableKey::Number);
  return tables;
}

}  // namespace content
