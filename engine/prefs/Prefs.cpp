/*
 * Holds the process-wide store in a function-local static, so it is ready at its first use, even
 * during static initialisation.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

namespace {
std::unique_ptr<PrefsStore>& Slot() {
  static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
  return store;
}
}  // namespace

bool IsStorable(std::string_view key, float value) {
  if (std::isfinite(value)) return true;
  Log::Error("Preference store: refused {} for '{}': only finite numbers are stored", value, key);
  return false;
}

PrefsStore& Prefs() { return *Slot(); }

std::unique_ptr<PrefsStore> SetPrefs(std::unique_ptr<PrefsStore> store) {
  if (!store) store = std::make_unique<MemoryPrefsStore>();
  // After the swap `store` owns the previous store; references obtained from Prefs() earlier last
  // only as long as the caller keeps it.
  std::swap(Slot(), store);
  return store;
}

}  // namespace engine
