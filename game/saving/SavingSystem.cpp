/*
 * Ties a saver to the save event while it is enabled, and leads that event, pausing and lost focus
 * to one Save, which does nothing until loading is marked done.
 */
#include "game/saving/SavingSystem.h"

#include "game/core/EventsManager.h"

namespace game {

void SavingSystem::OnEnable() { EventsManager::OnSaveGame.Add(this, &SavingSystem::Save); }

void SavingSystem::OnDisable() { EventsManager::OnSaveGame.Remove(this, &SavingSystem::Save); }

void SavingSystem::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void SavingSystem::OnApplicationFocus(bool focused) {
  if (!focused) Save();
}

void SavingSystem::Save() {
  if (loaded_) SaveRecords();
}

}  // namespace game
