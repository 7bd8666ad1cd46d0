/*
 * Turns where the camera looks into an aimed Item. Update casts one ray per call, fires the item
 * event only when the result differs from the last one announced, and then lets a button click use
 * that same result.
 */
#include "game/player/Pl_InteractionsDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wired.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/TouchControls.h"
#include "game/core/events/PlayerEvents.h"
#include "game/stock/Item.h"

namespace game {

Item* Pl_InteractionsDetector::AimedItem() const {
  RETURN_IF_UNWIRED(fpsCamera, nullptr);
  const engine::Transform& cam = fpsCamera->transform();
  const auto hit = engine::Physics::Raycast(cam.position(), cam.forward(), rayRange, interactionsLayerMask);
  return hit ? hit->collider->gameObject().GetComponent<Item>() : nullptr;
}

void Pl_InteractionsDetector::Update() {
  if (!canInteract) return;
  interactionObject = AimedItem();
  Item* aimed = interactionObject.get();
  // A destroyed object's handle reads as null, so null aim against null saved would look
  // unchanged; the flag still reveals that listeners were last told of something.
  const bool savedGone = announcedSomething_ && !savedObject;
  if (aimed != savedObject.get() || savedGone) {
    savedObject = aimed;
    announcedSomething_ = aimed != nullptr;
    EventsManager::DoFireOnItemInteract(aimed);
  }
  if (aimed && engine::TouchControls::GetButtonClicked(kInteractButton)) aimed->Interact();
}

}  // namespace game
