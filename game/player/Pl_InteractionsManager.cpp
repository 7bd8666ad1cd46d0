/*
 * Keeps what the player carries, either one object in singleItem or product items in the
 * StackHandler, and starts throws. Picks and throws arrive as events that are subscribed in
 * OnEnable and dropped in OnDisable, while GetPl_Interaction hands this component to whoever asks
 * the hub. A throw looks at the single object first and reaches the stack only when there is none.
 */
#include "game/player/Pl_InteractionsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/events/PlayerEvents.h"
#include "game/player/PickableItem.h"
#include "game/player/StackHandler.h"
#include "game/player/Throwable.h"
#include "game/premises/StoreItem.h"
#include "game/stock/ClotheData.h"
#include "game/stock/FurnitureBox.h"
#include "game/stock/StorageItem.h"

namespace game {

void Pl_InteractionsManager::OnEnable() {
  EventsManager::OnGetPl_Interaction.Add(this, &Pl_InteractionsManager::GetPl_Interaction);
  EventsManager::OnItemPickStack.Add(this, &Pl_InteractionsManager::ItemPickStack);
  EventsManager::OnItemPickSingle.Add(this, &Pl_InteractionsManager::ItemPickSingle);
  EventsManager::OnItemThrowBtnPress.Add(this, &Pl_InteractionsManager::ItemThrow);
}

void Pl_InteractionsManager::OnDisable() {
  // Each Remove mirrors an Add in OnEnable; keep the two lists in step, or the hub goes on calling
  // a disabled component.
  EventsManager::OnGetPl_Interaction.Remove(this, &Pl_InteractionsManager::GetPl_Interaction);
  EventsManager::OnItemPickStack.Remove(this, &Pl_InteractionsManager::ItemPickStack);
  EventsManager::OnItemPickSingle.Remove(this, &Pl_InteractionsManager::ItemPickSingle);
  EventsManager::OnItemThrowBtnPress.Remove(this, &Pl_InteractionsManager::ItemThrow);
}

void Pl_InteractionsManager::ItemPickStack(PickableItem* item) {
  ClotheData* clothe = item ? item->gameObject().GetComponent<ClotheData>() : nullptr;
  if (!clothe || !stack) return;
  // Garments arrive a little flattened, shoes at half size.
  const engine::Vec3 scale = clothe->IsShoes() ? engine::Vec3{0.5f, 0.5f, 0.5f} : engine::Vec3{1, 0.9f, 1};
  // No position is worked out here, because StackHandler::Push overwrites it with the next free
  // height of the pile.
  stack->AddToStack(*clothe, CR_Data{{}, {}, scale, 0.5f, 0.4f});
}

void Pl_InteractionsManager::ItemPickSingle(PickableItem* item) { singleItem = item; }

void Pl_InteractionsManager::ItemThrow() {
  if (PickableItem* held = singleItem.get()) {
    if (Throwable* throwable = held->throwable.get()) {
      held->StopHandFlight();
      throwable->ThrowItem();
      // Cleared only after the throw, so listeners of the event fired inside ThrowItem can still
      // find the object here.
      singleItem = nullptr;
    }
    // A held object without a Throwable stays in the hand, and the stack is not thrown in its
    // place.
    return;
  }
  if (!stack || stack->IsStackEmpty()) return;
  ClotheData* top = stack->GetClotheData();
  Throwable* throwable = top && top->pickable ? top->pickable->throwable.get() : nullptr;
  if (!throwable) {
    // Popping it would leave it floating where it is.
    engine::Log::Warning("{} on the stack cannot be thrown: it has no Throwable",
                         top ? top->gameObject().name : "?");
    return;
  }
  // The throwable was looked up before this pop, because afterwards GetClotheData would name the
  // next item down.
  stack->RemoveFromStack(nullptr);
  throwable->ThrowItem();
}

StorageItem* Pl_InteractionsManager::GetStorageItem() const {
  return singleItem ? singleItem->gameObject().GetComponent<StorageItem>() : nullptr;
}

FurnitureBox* Pl_InteractionsManager::GetFurnitureBox() const {
  return singleItem ? singleItem->gameObject().GetComponent<FurnitureBox>() : nullptr;
}

StoreItem* Pl_InteractionsManager::GetStoreItem() const {
  return singleItem ? singleItem->gameObject().GetComponent<StoreItem>() : nullptr;
}

bool Pl_InteractionsManager::IsStackEmpty() const { return !stack || stack->IsStackEmpty(); }

// Without a stack the hands count as empty and also as not full.
bool Pl_InteractionsManager::IsStackFull() const { return stack && stack->IsStackFull(); }

}  // namespace game
