/*
 * Toggles a door on each tap and eases it to its new pose over several frames. DoorOpenClose picks
 * the target, stops a move still under way and starts Swing, which changes the local position or
 * the local rotation depending on useSlide. Cor_Lerp holds the running move and goes back to 0
 * when it ends. The player found in Start decides which way a swinging door opens.
 */
#include "game/premises/DoorItem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/core/GameplayManager.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/settings/SFX.h"

namespace game {

void DoorItem::OnEnable() { EventsManager::OnItemInteract.Add(this, &DoorItem::OnItemCrosshair); }

void DoorItem::OnDisable() { EventsManager::OnItemInteract.Remove(this, &DoorItem::OnItemCrosshair); }

void DoorItem::Start() {
  if (GameplayManager* manager = EventsManager::DoFireGetGameplayManager()) player = manager->player;
  // A door never stands in the player's way, open or shut: customers pass it too.
  auto* door = gameObject().GetComponent<engine::Collider>();
  auto* body = player ? player->GetComponent<engine::CharacterController>() : nullptr;
  if (door && body) engine::Physics::IgnoreCollision(*door, *body);
}

void DoorItem::OnItemCrosshair(Item* item) {
  const bool aimed = item == this;
  SetHighlighter(aimed);
  SetTouchInput(aimed);
}

bool DoorItem::PlayerInFront() const {
  // With no player known, the door opens to openRotationFront.
  if (!player) return true;
  const engine::Vec3 toPlayer = (player->transform().position() - transform().position()).Normalized();
  // The sign of the dot product gives the side. A player exactly in the door's plane gives 0 and
  // counts as behind.
  return engine::Dot(transform().forward(), toPlayer) > 0;
}

void DoorItem::DoorOpenClose() {
  isOpened = !isOpened;
  if (useSlide)
    targetPoint = isOpened ? openEndPosition : closeEndPosition;
  else
    targetPoint = isOpened ? (PlayerInFront() ? openRotationFront : openRotationBack) : closeRotation;
  // Two moves at once would both write the same transform. The new one carries on from wherever
  // the door has got to.
  if (Cor_Lerp) StopCoroutine(Cor_Lerp);
  Cor_Lerp = StartCoroutine(Swing(targetPoint));
  if (isOpened) PlaySfx(openSound);
}

engine::Routine DoorItem::Swing(engine::Vec3 target) {
  engine::Transform& t = transform();
  const engine::Quat goal = engine::Quat::Euler(target);
  for (float elapsed = 0;;) {
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
    if (elapsed >= kSwingTime) break;
    // Each frame covers a share of what is left, not of the whole way, so the door starts fast and
    // slows down. With moveSpeed 5 the share reaches 1 after 0.2 s (0.2 / 1 * 5), and the door
    // stays on its target for the rest of the swing time.
    const float factor = std::min(1.0f, elapsed / kSwingTime * moveSpeed);
    if (useSlide)
      t.SetLocalPosition(engine::Lerp(t.localPosition(), target, factor));
    else
      t.SetLocalRotation(engine::Quat::Slerp(t.localRotation(), goal, factor));
  }
  // Sets the exact target, since a long frame or a low moveSpeed can end the loop before the door
  // gets there.
  if (useSlide)
    t.SetLocalPosition(target);
  else
    t.SetLocalRotation(goal);
  Cor_Lerp = 0;
  PlaySfx(closeSound);
}

}  // namespace game
