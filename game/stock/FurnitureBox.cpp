/*
 * Swaps a furniture box in the hands for the stand it holds. OnFurnitureAppear fetches the stand
 * from the spawner, shows it and lets its StorageItem start the carrying, then releases the box
 * and reports it for destruction.
 */
#include "game/stock/FurnitureBox.h"

#include "engine/core/Log.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/Storage.h"
#include "game/stock/StorageItem.h"

namespace game {

void FurnitureBox::UpdatePhysics(bool enable) {
  if (auto* pickable = gameObject().GetComponent<PickableItem>()) pickable->UpdatePhysics(enable);
}

void FurnitureAppear::OnFurnitureAppear() {
  FurnitureBox* box = item.get();
  Storage* stand = box && box->spawner ? box->spawner->GetFurniture() : nullptr;
  if (!stand) {
    engine::Log::Error("{}: the box holds no stand", gameObject().name);
    return;
  }
  // Placed beside this object and no longer under the spawner's parent, so it does not depend on
  // the box that is about to go.
  stand->transform().SetParent(transform().parent(), true);
  stand->transform().SetLocalScale({1, 1, 1});
  stand->gameObject().SetActive(true);
  if (auto* storageItem = stand->gameObject().GetComponent<StorageItem>()) {
    storageItem->SetData();
    storageItem->Interact();
  } else {
    engine::Log::Error("{} cannot be carried: it has no StorageItem", stand->gameObject().name);
  }
  // Also compared with singleItem below, so that a stand which Interact has already put there is
  // not cleared.
  auto* pickable = box->gameObject().GetComponent<PickableItem>();
  EventsManager::DoFireOnItemThrow(pickable ? pickable->throwable.get() : nullptr);
  // The box leaves the hands now, not when it is destroyed at the end of the frame.
  if (Pl_InteractionsManager* hands = EventsManager::GetPl_InteractionManager();
      hands && pickable && hands->singleItem == pickable)
    hands->singleItem = nullptr;
  EventsManager::DOFireOnDestroyFurnitureBox(box);
}

}  // namespace game
