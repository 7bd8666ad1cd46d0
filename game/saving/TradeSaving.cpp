/*
 * Notes cash and stock events in a flag and fires one save event in LateUpdate, however many came.
 */
#include "game/saving/TradeSaving.h"

#include "game/core/EventsManager.h"

namespace game {

void TradeSaving::OnEnable() {
  EventsManager::OnUpdateCash.Add(this, &TradeSaving::Changed);
  EventsManager::OnUpdateStockAmount.Add(this, &TradeSaving::Changed);
}

void TradeSaving::OnDisable() {
  EventsManager::OnUpdateCash.Remove(this, &TradeSaving::Changed);
  EventsManager::OnUpdateStockAmount.Remove(this, &TradeSaving::Changed);
}

void TradeSaving::LateUpdate() {
  if (!pending_) return;
  // Cleared before firing, so a change raised during the save still brings another one.
  pending_ = false;
  EventsManager::DOFireOnSaveGame();
}

}  // namespace game
