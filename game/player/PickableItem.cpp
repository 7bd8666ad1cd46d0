/*
 * Takes an object from being aimed at to being held. The crosshair event switches its outline and
 * tap target, and Interact then sends it, by its components, either to the carry stack or into the
 * single hand. Both ways turn physics off before announcing the pick through an event. PickItemEnd
 * finishes the arrival, and ResetPickableItem undoes a single pick.
 */
#include "game/player/PickableItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DB.h"
#include "game/core/TextTables.h"
#include "game/core/Utilities.h"
#include "game/core/events/PlayerEvents.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/StackHandler.h"
#include "game/player/Throwable.h"
#include "game/settings/SFX.h"
#include "game/stock/ArcMove.h"
#include "game/stock/ClotheData.h"
#include "game/stock/FurnitureBox.h"
#include "game/stock/PlayerMessage.h"

namespace game {

namespace {
constexpr int kTutorialPickStep = 16;
}

void PickableItem::OnEnable() { EventsManager::OnItemInteract.Add(this, &PickableItem::OnItemCrosshair); }

void PickableItem::OnDisable() { EventsManager::OnItemInteract.Remove(this, &PickableItem::OnItemCrosshair); }

void PickableItem::Start() {
  Hands();
  rb = gameObject().GetComponent<engine::Rigidbody>();
  throwable = gameObject().GetComponent<Throwable>();
  if (throwable) throwable->SetData(*this);
}

Pl_InteractionsManager* PickableItem::Hands() {
  if (!p_InteractionsManager) p_InteractionsManager = EventsManager::GetPl_InteractionManager();
  return p_InteractionsManager.get();
}

bool PickableItem::IsProductItem() const { return gameObject().GetComponent<ClotheData>() != nullptr; }

bool PickableItem::NeedsEmptyStack() const { return gameObject().GetComponent<FurnitureBox>() != nullptr; }

// Runs for whatever is aimed at, so an object that loses the aim receives another item or null
// here and switches itself off.
void PickableItem::OnItemCrosshair(Item* item) {
  Pl_InteractionsManager* hands = Hands();
  bool on = item == this && hands && !hands->singleItem;
  if (on && NeedsEmptyStack()) on = hands->stack && hands->stack->IsStackEmpty();
  SetInteraction(on);
}

void PickableItem::SetInteraction(bool enable) {
  SetHighlighter(enable);
  SetTouchInput(enable);
}

void PickableItem::Interact() {
  if (IsProductItem())
    AddToStack();
  else
    SingleItemPick();
}

// Needs a ClotheData on this object, which Interact has checked; it is used below without a null
// test. Shoes and clothes do not mix: with shoes on top, a shirt is turned away with "Can only
// pick Shoes", while a null top accepts either.
void PickableItem::AddToStack() {
  Pl_InteractionsManager* hands = Hands();
  if (!hands || !hands->stack) return;
  const StackHandler& stack = *hands->stack;
  if (stack.IsStackFull()) {
    ShowPlayerMessage(Tr("Stack is Full!"));
    return;
  }
  const ClotheData* top = stack.GetClotheData();
  const bool shoes = gameObject().GetComponent<ClotheData>()->IsShoes();
  if (!top || top->IsShoes() == shoes) {
    PickUpItem();
    return;
  }
  ShowPlayerMessage(Tr(top->IsShoes() ? "Can only pick Shoes" : "Can only pick Clothes"));
}

void PickableItem::PlayPickSound() { PlaySfx(&SFX::pickBox_clip); }

void PickableItem::PickUpItem() {
  UpdatePhysics(false);
  PlayPickSound();
  EventsManager::DoFireOnItemPickStack(this);
}

void PickableItem::SingleItemPick() {
  Pl_InteractionsManager* hands = Hands();
  if (!hands || hands->singleItem) return;
  UpdatePhysics(false);
  PlayPickSound();
  EventsManager::DoFireOnItemPickSingle(this);
  transform().SetParent(hands->pickedItemContainer ? &hands->pickedItemContainer->transform() : nullptr,
                        true);
  CR_Data flight{inHandPosition, inHandRotation, inHandScale, 0.4f, 0.2f};
  // A handle, not a raw pointer, because the object may be gone by the time the flight ends.
  engine::Handle<PickableItem> self(this);
  // An earlier flight must end first, or two would move the same transform.
  StopArcMove(handFlight_);
  handFlight_ = MoveInArc(transform(), flight, [self](bool) {
    if (self) self->PickItemEnd(false);
  });
  if (DB::TutorialStep() == kTutorialPickStep) DB::SetTutorialStep(kTutorialPickStep + 1);
}

void PickableItem::StopHandFlight() { StopArcMove(handFlight_); }

void PickableItem::UpdatePhysics(bool enable) {
  if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(enable);
  if (!rb) rb = gameObject().GetComponent<engine::Rigidbody>();
  if (!rb) return;
  // Order matters: the mode becomes speculative before the body turns kinematic, and
  // ContinuousDynamic is set only after it is dynamic again, so that mode is not requested on a
  // kinematic body.
  if (!enable) rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
  rb->SetKinematic(!enable);
  if (enable) rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
}

// A stacked item gets just the layer change, as its place is not the single-hand pose. A single
// pick is also snapped to the exact pose, provided the container exists.
void PickableItem::PickItemEnd(bool stackEnd) {
  if (meshContainer)
    Utilities::ChangeLayersRecursively(meshContainer->transform(), ClotheData::kLayerInPlayerHand);
  if (stackEnd) return;
  Pl_InteractionsManager* hands = Hands();
  if (!hands || !hands->pickedItemContainer) return;
  Utilities::UpdateLocation(transform(), &hands->pickedItemContainer->transform(), inHandScale,
                            inHandPosition, inHandRotation);
}

// Clears singleItem without comparing it to this object, so call it only for the object being
// held.
void PickableItem::ResetPickableItem() {
  if (meshContainer) Utilities::ChangeLayersRecursively(meshContainer->transform(), ClotheData::kLayerLight);
  UpdatePhysics(true);
  if (Pl_InteractionsManager* hands = Hands()) hands->singleItem = nullptr;
}

}  // namespace game
