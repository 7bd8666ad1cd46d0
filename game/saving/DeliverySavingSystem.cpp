/*
 * Carries pending deliveries over a restart: the list is asked for by event when saving and handed
 * back by event in Start, without the wait the box and item loading has.
 */
#include "game/saving/DeliverySavingSystem.h"

#include "game/core/EventsManager.h"
#include "game/saving/RecordStore.h"

namespace game {

void DeliverySavingSystem::Start() {
  LoadDeliveries();
  MarkLoaded();
}

// The queue starts each saved delivery again.
void DeliverySavingSystem::LoadDeliveries() {
  std::optional<DeliveryData> record = LoadRecord(PREF_KEY, ReadDeliveryData);
  // An empty list starts nothing, so the event is not fired for it.
  if (record && !record->deliveries.empty()) EventsManager::DOFireOnStartSavedDelivery(record->deliveries);
}

void DeliverySavingSystem::SaveDeliveries() {
  // Replaces the whole list, so deliveries that are no longer pending drop out of the record.
  record_.deliveries = EventsManager::DoFireGetPendingDeliveries();
  buffer_.clear();
  WriteRecord(record_, buffer_);
  engine::Prefs().SetString(PREF_KEY, buffer_);
}

}  // namespace game
