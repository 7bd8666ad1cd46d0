/*
 * Takes in boxes that touch the can once their crate is empty, shrinks them and reports them for
 * destruction. OnTriggerEnter decides what is accepted, Swallow frees the box from the player's
 * hands, from physics and from its own routines, and Eat draws it in over about a second. eating_
 * holds the boxes on their way, so a second touch by the same box is turned down.
 */
#include "game/premises/TrashCanItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/Throwable.h"
#include "game/settings/SFX.h"
#include "game/stock/ClothBox.h"
#include "game/stock/ClothSpawner.h"

namespace game {

namespace E = EventsManager;

void TrashCanItem::OnEnable() { E::OnItemInteract.Add(this, &TrashCanItem::OnItemCrosshair); }
void TrashCanItem::OnDisable() { E::OnItemInteract.Remove(this, &TrashCanItem::OnItemCrosshair); }

// The aimed item is ignored: whatever the player looks at, the can's outline and tap target go
// off.
void TrashCanItem::OnItemCrosshair(Item*) {
  SetHighlighter(false);
  SetObjectActive(touchInputObject, false);
}

bool TrashCanItem::IsSwallowing(const ClothBox& box) const {
  return std::any_of(eating_.begin(), eating_.end(), [&](const auto& b) { return b.get() == &box; });
}

void TrashCanItem::OnTriggerEnter(engine::Collider& other) {
  auto* box = other.gameObject().GetComponent<ClothBox>();
  // Swallow uses the PickableItem without testing it, so this check has to stay ahead of it.
  if (!box || !other.gameObject().GetComponent<PickableItem>() || !box->spawner) return;
  if (!box->spawner->IsCrateEmpty() || IsSwallowing(*box)) return;
  Swallow(*box);
}

void TrashCanItem::Swallow(ClothBox& box) {
  engine::GameObject& object = box.gameObject();
  auto* pickable = object.GetComponent<PickableItem>();
  // Routines still running on the box could go on moving it and work against Eat.
  box.StopAllCoroutines();
  pickable->StopAllCoroutines();
  auto* throwable = object.GetComponent<Throwable>();
  if (throwable) throwable->StopAllCoroutines();
  // Out of whichever hands held it: the can owns it now.
  if (Pl_InteractionsManager* hands = pickable->Hands(); hands && hands->singleItem.get() == pickable)
    hands->singleItem = nullptr;
  E::DoFireOnItemThrow(throwable);
  if (auto* collider = object.GetComponent<engine::Collider>()) collider->SetEnabled(false);
  if (auto* body = object.GetComponent<engine::Rigidbody>()) {
    // Kinematic, so that gravity and collisions do not move the box while Eat sets its transform.
    body->SetKinematic(true);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
  }
  // Has to come before Eat starts, because Eat reads the local pose and leads it to zero. Zero is
  // then the eating point, or the can's own origin when no point is set.
  object.transform().SetParent(eatenBoxPoint ? &eatenBoxPoint->transform() : &transform(), true);
  eating_.emplace_back(&box);
  ++swallowed_;
  StartCoroutine(Eat(&box));
  PlaySfx(&SFX::trash_clip);
}

engine::Routine TrashCanItem::Eat(engine::Handle<ClothBox> box) {
  const engine::Quat fromRotation = box->transform().localRotation();
  const engine::Vec3 fromPosition = box->transform().localPosition();
  const engine::Vec3 fromScale = box->transform().localScale();
  for (float t = 0; box;) {
    co_await engine::NextFrame{};
    // The box can be destroyed during the wait, so the handle is tested again before it is used.
    if (!box) break;
    t += engine::Time::deltaTime();
    engine::Transform& trans = box->transform();
    // Seconds serve directly as the share of the way, so the full move takes one second: at 0.25 s
    // the box has come a quarter of the way and is at three quarters of its size.
    const float k = engine::Clamp01(t);
    trans.SetLocalPosition(engine::Lerp(fromPosition, engine::Vec3{}, k));
    trans.SetLocalRotation(engine::Quat::Slerp(fromRotation, engine::Quat::Identity(), k));
    trans.SetLocalScale(engine::Lerp(fromScale, engine::Vec3{}, k));
    // A box close enough to the point is done before its second is up; the test on k ends the move
    // in any case.
    if (trans.localPosition().Length() <= kSwallowedDistance || k >= 1) {
      box->gameObject().SetActive(false);
      E::DOFireOnDestroyBox(box.get());
      break;
    }
  }
  // The finished box was switched off above, so it is dropped here together with destroyed ones,
  // while boxes still shrinking are active and stay listed.
  std::erase_if(eating_, [](const auto& b) { return !b || !b->gameObject().activeSelf(); });
}

}  // namespace game
