#include "game/saving/SaveFailureNotice.h"

#include <fmt/format.h>

#include "engine/prefs/PrefsStore.h"
#include "game/core/events/PlayerEvents.h"

namespace game {

namespace {
// Outlives the scene: the next day's notice does not tell again while the same failure lasts.
bool told = false;
}  // namespace

void SaveFailureNotice::Update() {
  const engine::SaveStatus& status = engine::Prefs().saveStatus();
  if (status.failing == told) return;
  told = status.failing;
  if (!told) return;
  EventsManager::DOFireUpdateInstruction(Message(status));
  EventsManager::DOFireEnableInstruction(true);
}

std::string SaveFailureNotice::Message(const engine::SaveStatus& status) {
  return fmt::format("Progress cannot be saved in {}: {}", status.folder, status.reason);
}

std::string SaveFailureNotice::LossMessage(const engine::SaveStatus& status) {
  return fmt::format("The latest progress could not be saved in {} and is lost: {}", status.folder, status.reason);
}

}  // namespace game
