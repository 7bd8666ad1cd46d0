/*
 * Lets the player pick up a whole stand, carry it and put it down. The crosshair event decides
 * whether the stand can be grabbed; Interact then hangs it on the player's hands, takes away its
 * solid parts and starts the placement detector. PlaceStorage, run by the storage placed event,
 * undoes those steps in the stands' container. isStoragePicked links the two halves, and SetData
 * must have found the player's hands before a pickup can work.
 */
#include "game/stock/StorageItem.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/player/Pl_InteractionsDetector.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/premises/FittingRoom.h"
#include "game/settings/SFX.h"
#include "game/stock/Storage.h"
#include "game/stock/StoragePlaceDetector.h"

namespace game {

void StorageItem::OnEnable() {
  EventsManager::OnItemInteract.Add(this, &StorageItem::OnItemCrosshair);
  EventsManager::OnStoragePlaced.Add(this, &StorageItem::PlaceStorage);
}

void StorageItem::OnDisable() {
  EventsManager::OnItemInteract.Remove(this, &StorageItem::OnItemCrosshair);
  EventsManager::OnStoragePlaced.Remove(this, &StorageItem::PlaceStorage);
}

void StorageItem::SetData() {
  storage = gameObject().GetComponent<Storage>();
  if (!placeDetector) placeDetector = gameObject().GetComponent<StoragePlaceDetector>();
  p_InteractionsManager = EventsManager::GetPl_InteractionManager();
  if (p_InteractionsManager)
    p_InteractionsDetector = p_InteractionsManager->gameObject().GetComponent<Pl_InteractionsDetector>();
  if (engine::Transform* container = EventsManager::DoFireGetStorageContainer())
    startParent = &container->gameObject();
}

void StorageItem::OnItemCrosshair(Item* item) {
  // An occupied fitting room keeps whatever it shows; nobody may carry it off.
  if (auto* room = gameObject().GetComponent<FittingRoom>(); room && room->isOccupied) return;
  Pl_InteractionsManager* hands = p_InteractionsManager.get();
  // Only empty hands can lift a stand: one held item or anything on the carry stack keeps the
  // outline and the touch input off.
  const bool on = item == this && hands && !hands->singleItem && hands->IsStackEmpty();
  SetHighlighter(on);
  SetTouchInput(on);
}

void StorageItem::SetStanding(bool standing) {
  for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>())
    if (!collider->isTrigger()) collider->SetEnabled(standing);
  if (auto* obstacle = gameObject().GetComponent<engine::NavMeshObstacle>()) obstacle->SetEnabled(standing);
}

void StorageItem::Interact() {
  Pl_InteractionsManager* hands = p_InteractionsManager.get();
  // Checked before anything changes, so a failed pickup leaves the stand in place and solid.
  if (!hands || !hands->pickedItemContainer) {
    engine::Log::Warning("{} cannot be picked up: no player hands", gameObject().name);
    return;
  }
  isStoragePicked = true;
  SetStanding(false);
  // The null item also reaches this stand's OnItemCrosshair, which turns its outline off; that is
  // why the outline is switched on again after this call and not before it.
  EventsManager::DoFireOnItemInteract(nullptr);
  if (p_InteractionsDetector) p_InteractionsDetector->canInteract = false;
  SetHighlighter(true);
  transform().SetParent(&hands->pickedItemContainer->transform(), true);
  // Must follow the change of parent, as the offset is local to the hands' container.
  transform().SetLocalPosition(inPlayerPosition);
  if (placeDetector) placeDetector->SetData(true, *this);
  EventsManager::DoFireUpdatePlaceStorageUI(true);
  EventsManager::DoFireOnStoragePlaceInteract(true);
  PlaySfx(&SFX::storagePickup_clip);
}

void StorageItem::PlaceStorage() {
  // Each enabled stand hears the placed event; only the one being carried may react.
  if (!isStoragePicked) return;
  isStoragePicked = false;
  SetHighlighter(false);
  engine::Transform* container = startParent ? &startParent->transform() : nullptr;
  // The world position is kept, so the stand stays where the player held it, apart from its
  // height.
  transform().SetParent(container, true);
  // Stands stand on the floor whatever the player's height or aim when putting them down.
  engine::Vec3 position = transform().localPosition();
  position.y = 0;
  transform().SetLocalPosition(position);
  if (placeDetector) placeDetector->SetData(false, *this);
  // Comes after the final position is set, so the collider and the navigation hole return where
  // the stand now is.
  SetStanding(true);
  if (p_InteractionsDetector) p_InteractionsDetector->canInteract = true;
  EventsManager::DoFireUpdatePlaceStorageUI(false);
  EventsManager::DoFireOnStoragePlaceInteract(false);
  // Sent once the stand is back in its container and solid, so listeners find the finished layout.
  EventsManager::DoFireOnUpdateStorages();
  PlaySfx(&SFX::storagePlace_clip);
}

void StorageItem::UpdatePlayerInteractions(bool enable) {
  // Clears the current aim first, so that nothing stays highlighted while interaction is off.
  if (!enable) EventsManager::DoFireOnItemInteract(nullptr);
  if (p_InteractionsDetector) p_InteractionsDetector->canInteract = enable;
}

}  // namespace game
