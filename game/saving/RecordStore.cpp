/*
 * Logs each fault of a saved text and stores the text under a second key, replacing what an
 * earlier report left there.
 */
#include "game/saving/RecordStore.h"

#include "engine/core/Log.h"

namespace game {

void ReportUnreadable(std::string_view key, std::string_view text, const std::vector<std::string>& faults) {
  for (const std::string& fault : faults) engine::Log::Warning("Save record {}: {}; left out", key, fault);
  std::string kept(key);
  kept += kUnreadableSuffix;
  engine::Prefs().SetString(kept, text);
}

}  // namespace game
