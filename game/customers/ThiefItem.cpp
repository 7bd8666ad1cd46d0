/*
 * Turns a tap on a sneaking thief into its fall. While enabled, the target listens to the
 * item-interact event and lights up only when that event names this very item. Interact then shuts
 * the target off, sends the customer into its falling state and starts a coroutine that holds the
 * player still and finally deactivates the object.
 */
#include "game/customers/ThiefItem.h"

#include "game/core/GameplayManager.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/customers/CustomerAI.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_Manager.h"
#include "game/settings/SFX.h"

namespace game {

void ThiefItem::OnEnable() { EventsManager::OnItemInteract.Add(this, &ThiefItem::OnItemCrosshair); }

void ThiefItem::OnDisable() { EventsManager::OnItemInteract.Remove(this, &ThiefItem::OnItemCrosshair); }

void ThiefItem::Start() {
  if (transform().parent()) ai.Reset(transform().parent()->gameObject().GetComponentInParent<CustomerAI>());
  manager.Reset(EventsManager::DoFireGetGameplayManager());
  if (manager && manager->pl_Manager) p_Controller = manager->pl_Manager->pl_Controller;
}

void ThiefItem::OnItemCrosshair(Item* item) {
  // A null item, or any other one, counts as not aimed at, so the highlight and the touch input go
  // off again.
  const bool aimed = item == this;
  SetHighlighter(aimed);
  SetTouchInput(aimed);
}

void ThiefItem::SetHighlighter(bool activeStatus) {
  for (auto& highlight : highlighters)
    if (highlight) highlight->SetEnabled(activeStatus);
}

void ThiefItem::SetCollider(bool enabled) {
  if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

void ThiefItem::Interact() {
  // The collider goes off first so that the target cannot be hit again during the fall.
  SetCollider(false);
  SetHighlighter(false);
  SetTouchInput(false);
  if (ai) ai->ActiveFallingState();
  if (Cor_Lerp) StopCoroutine(Cor_Lerp);
  Cor_Lerp = StartCoroutine(FreezePlayer());
  PlaySfx(&SFX::click_clip);
}

engine::Routine ThiefItem::FreezePlayer() {
  if (p_Controller) p_Controller->isControllable = false;
  co_await engine::WaitForSeconds{kFreezeTime};
  if (p_Controller) p_Controller->isControllable = true;
  // Back on before the object is deactivated, so that the target can be hit the next time it is
  // activated.
  SetCollider(true);
  Cor_Lerp = 0;
  gameObject().SetActive(false);
}

}  // namespace game
