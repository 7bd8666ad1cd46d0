/*
 * Returns a tool to its home pose, ready to be aimed at again, and shows or hides the mop by its
 * stored state.
 */
#include "game/premises/StoreItem.h"

#include "engine/core/GameObject.h"
#include "game/core/DB.h"
#include "game/core/events/PremisesEvents.h"
#include "game/settings/SFX.h"

namespace game {

namespace E = EventsManager;

void StoreItem::ResetToOriginalState() {
  if (highlightCollider) highlightCollider->SetEnabled(true);
  engine::Transform& t = transform();
  // The pose set below is local, so the parent has to be in place first.
  t.SetParent(Parent ? &Parent->transform() : nullptr, false);
  t.SetLocalPosition(StartPos);
  t.SetLocalEulerAngles(StartRotation);
  t.SetLocalScale({1, 1, 1});
  // Turned off so that a tool at rest no longer clears the cans it touches.
  if (triggerTrash) triggerTrash->SetEnabled(false);
}

void StoreItemsController::OnEnable() {
  E::OnUpdateStoreItemState.Add(this, &StoreItemsController::UpdateStoreItemState);
}
void StoreItemsController::OnDisable() {
  E::OnUpdateStoreItemState.Remove(this, &StoreItemsController::UpdateStoreItemState);
}

void StoreItemsController::UpdateStoreItemState() {
  if (mop) mop->SetActive(DB::MopState() == 1);
}

}  // namespace game
