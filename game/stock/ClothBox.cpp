/*
 * Unpacks a delivery box one item per use. The crosshair event decides whether the box is outlined
 * and can be tapped; Interact then checks the stack for room, opens the lid and offers the last
 * spawned item to the stack. Once no point holds an item, it locks the box and schedules
 * DestroyBox, which reports the box and wakes the other boxes.
 */
#include "game/stock/ClothBox.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DB.h"
#include "game/core/TextTables.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/premises/OpenCloseAnimation.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/ClotheData.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/PlayerMessage.h"
#include "game/stock/StackPick.h"

namespace game {

namespace {
constexpr int kTutorialFirstUnpackStep = 3;
constexpr int kTutorialUnpackAgainStep = 16;
}  // namespace

void ClothBox::OnEnable() { EventsManager::OnItemInteract.Add(this, &ClothBox::OnItemCrosshair); }

void ClothBox::OnDisable() { EventsManager::OnItemInteract.Remove(this, &ClothBox::OnItemCrosshair); }

void ClothBox::Start() { Hands(); }

Pl_InteractionsManager* ClothBox::Hands() {
  // Looked up again whenever the handle is empty, so a manager that was not there yet in Start is
  // still found later.
  if (!p_InteractionsManager) p_InteractionsManager = EventsManager::GetPl_InteractionManager();
  return p_InteractionsManager.get();
}

void ClothBox::OnItemCrosshair(Item* item) {
  Pl_InteractionsManager* hands = Hands();
  // The event reaches every enabled box, so one that is not the target turns its outline and tap
  // target off here.
  const bool on = item == this && hands && !hands->singleItem;
  SetHighlighter(on);
  SetTouchInput(on);
}

void ClothBox::Interact() {
  Pl_InteractionsManager* hands = Hands();
  if (!hands || !spawner || removing_) return;
  if (hands->IsStackFull()) {
    ShowPlayerMessage(Tr(kStackFullMessage));
    return;
  }
  if (auto* lid = gameObject().GetComponent<OpenCloseAnimation>();
      lid && lid->animState == AnimState::Close) {
    lid->animState = AnimState::Open;
    lid->PlayAnimation();
  }
  if (!spawner->SpawnedItems.empty()) {
    engine::Handle<ClotheData> candidate = spawner->SpawnedItems.back();
    // A dead handle is simply dropped. A live item leaves the list only if the stack took it; a
    // refused one stays for the next use.
    if (!candidate || PickOntoStack(*candidate)) spawner->SpawnedItems.pop_back();
  }
  SetTouchInput(true);
  // Read from the points and not from SpawnedItems, so the box stays until the last item has
  // really left its point.
  if (spawner->IsCrateEmpty()) {
    // Set before the delay: a further tap within the 0.1 s would otherwise schedule DestroyBox
    // twice.
    removing_ = true;
    if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
    Invoke(kDestroyDelay, [this] { DestroyBox(); });
  }
  const int step = DB::TutorialStep();
  if (step == kTutorialFirstUnpackStep || step == kTutorialUnpackAgainStep) DB::SetTutorialStep(step + 1);
}

void ClothBox::DestroyBox() {
  EventsManager::DOFireOnDestroyBox(this);
  // Boxes that rested on this one fall.
  if (ItemSpawner* itemSpawner = EventsManager::DOFireGetItemSpawner())
    for (const auto& box : itemSpawner->SpawnedBoxes)
      if (box)
        if (auto* body = box->gameObject().GetComponent<engine::Rigidbody>()) body->WakeUp();
}

void ClothBox::UpdatePhysics(bool enable) {
  if (auto* pickable = gameObject().GetComponent<PickableItem>()) pickable->UpdatePhysics(enable);
}

}  // namespace game
