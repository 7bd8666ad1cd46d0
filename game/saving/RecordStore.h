#pragma once
// Save records in the preference store: a record is read whole or its faults are reported, and
// a text that could not be read in full is kept beside it, so no save ever overwrites the only
// copy of what a player had.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace game {

inline constexpr std::string_view kUnreadableSuffix = "_unreadable";

// Logs one line per fault, naming the key, and keeps the text under key + "_unreadable".
void ReportUnreadable(std::string_view key, std::string_view text, const std::vector<std::string>& faults);

// The record under `key` as `read` makes it from the stored text; null when the key is absent
// or the text was refused as a whole.
template <class Read>
auto LoadRecord(std::string_view key, Read read) -> decltype(read(std::string_view{}).record) {
  if (!engine::Prefs().HasKey(key)) return std::nullopt;
  const std::string text = engine::Prefs().GetString(key);
  auto result = read(text);
  if (!result.faults.empty()) ReportUnreadable(key, text, result.faults);
  return std::move(result.record);
}

}  // namespace game
