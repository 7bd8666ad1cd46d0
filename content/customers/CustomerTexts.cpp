// The customers' thought and chat texts: JSON arrays of numbered entries with one member per
// language, of which the English one is read until the game is localized.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/customers/CustomerTemplates.h"
#include "engine/core/Log.h"

namespace content {

game::NumberedTexts LoadTextTable(const std::filesystem::path& file) {
  game::NumberedTexts table;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Error("Text table {} is missing or cannot be read", file.string());
    return table;
  }
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json entries = nlohmann::json::parse(text.str(), nullptr, false);
  if (!entries.is_array()) {
    engine::Log::Error("Text table {} is not a JSON array of entries", file.string());
    return table;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const nlohmann::json& entry = entries[i];
    const bool valid = entry.is_object() && entry.contains("TransNum") &&
                       entry.at("TransNum").is_number_integer() && entry.contains("English") &&
                       entry.at("English").is_string();
    if (!valid) {
      engine::Log::Error(
          "Text table {}: entry {} needs a whole \"TransNum\" and an \"English\" text; left out",
          file.string(), i);
      continue;
    }
    table.entries.emplace_back(entry.at("TransNum").get<int>(), entry.at("English").get<std::string>());
  }
  return table;
}

}  // namespace content
