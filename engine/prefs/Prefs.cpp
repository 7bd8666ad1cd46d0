#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

namespace {
std::unique_ptr<PrefsStore>& Slot() {
  static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
  return store;
}
}  // namespace

PrefsStore& Prefs() { return *Slot(); }

std::unique_ptr<PrefsStore> SetPrefs(std::unique_ptr<PrefsStore> store) {
  if (!store) store = std::make_unique<MemoryPrefsStore>();
  std::swap(Slot(), store);
  return store;
}

}  // namespace engine
