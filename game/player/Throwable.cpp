/*
 * Releases a carried object into the physics world. SetData comes first and records the body,
 * collider and scale that ThrowItem relies on. ThrowItem then reparents the object, places it in
 * front of the camera, pushes it along the view and starts two routines: one restores collision
 * with the thrower, the other brings back an object that drops out of the level. Their ids are
 * kept so that a new throw replaces them.
 */
#include "game/player/Throwable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Utilities.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_InteractionsDetector.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/settings/SFX.h"
#include "game/stock/ClotheData.h"
#include "game/stock/ItemSpawner.h"

namespace game {

void Throwable::SetData(PickableItem& pickableItem) {
  pickable = &pickableItem;
  FindPlayerParts();
  // Must be read before the object is scaled for carrying, because ThrowItem puts this scale back.
  startScale = transform().localScale();
  col = gameObject().GetComponent<engine::Collider>();
  rb = pickableItem.rb;
}

void Throwable::FindPlayerParts() {
  Pl_InteractionsManager* hands = pickable ? pickable->Hands() : nullptr;
  if (!hands) return;
  engine::GameObject& player = hands->gameObject();
  p_Controller = player.GetComponent<Pl_Controller>();
  if (auto* detector = player.GetComponent<Pl_InteractionsDetector>()) {
    camTrans = detector->fpsCamera;
    throwDetectionMask = detector->throwDetectionMask;
  }
  throwStartPoint = hands->throwStartPoint;
}

engine::CharacterController* Throwable::PlayerCapsule() const {
  return p_Controller ? p_Controller->controller.get() : nullptr;
}

// Null, which means the scene root, for anything without ClotheData and for a product item when no
// spawner or parent is found.
engine::Transform* Throwable::LandingParent() const {
  if (!gameObject().GetComponent<ClotheData>()) return nullptr;
  ItemSpawner* spawner = EventsManager::DOFireGetItemSpawner();
  return spawner && spawner->clotheDataParent ? &spawner->clotheDataParent->transform() : nullptr;
}

void Throwable::ThrowItem() {
  if (!camTrans) FindPlayerParts();
  EventsManager::DoFireOnItemThrow(this);
  if (pickable && pickable->meshContainer)
    Utilities::ChangeLayersRecursively(pickable->meshContainer->transform(), ClotheData::kLayerLight);

  // Keeps the world pose of the throw start point whatever the landing parent's own pose.
  engine::Transform& self = transform();
  // Read before the parent changes: SetParent with false keeps the local values, so the world
  // rotation would shift with the new parent.
  const engine::Quat worldRotation = self.rotation();
  self.SetParent(LandingParent(), false);
  self.SetLocalScale(startScale);
  if (throwStartPoint) self.SetPosition(ClearStart(throwStartPoint->transform().position()));
  self.SetRotation(worldRotation);

  engine::CharacterController* capsule = PlayerCapsule();
  // Set before the collider is enabled further down, so the object does not strike the thrower as
  // it leaves.
  if (col && capsule) engine::Physics::IgnoreCollision(*col, *capsule, true);
  if (rb) {
    // A kinematic body ignores forces, so this has to precede the impulse.
    rb->SetKinematic(false);
    // Continuous detection keeps a fast object from passing through thin geometry between two
    // physics steps.
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    if (camTrans) {
      const engine::Transform& cam = camTrans->transform();
      const auto hit =
          engine::Physics::Raycast(cam.position(), cam.forward(), kAimDistance, throwDetectionMask);
      // With force 5, a wall 2 away gives an impulse of 10, and no hit gives 50 x 5 = 250.
      const float distance = hit ? hit->distance : kAimDistance;
      Pl_InteractionsManager* hands = pickable ? pickable->Hands() : nullptr;
      const float force = hands ? hands->throwForce : Pl_InteractionsManager::kDefaultThrowForce;
      rb->AddForce(cam.forward() * ThrowImpulse(distance, force), engine::ForceMode::Impulse);
    }
  }
  // A reset still pending from an earlier throw would end the new throw's grace period too soon.
  if (Cor_ResetCollision != 0) StopCoroutine(Cor_ResetCollision);
  Cor_ResetCollision = StartCoroutine(ResetCollision(col, capsule));
  if (Cor_WatchTheFall != 0) StopCoroutine(Cor_WatchTheFall);
  Cor_WatchTheFall = StartCoroutine(WatchTheFall(p_Controller ? p_Controller->transform().position() : self.position()));
  if (col) col->SetEnabled(true);

  if (auto* clothe = gameObject().GetComponent<ClotheData>())
    EventsManager::DoFireOnUpdateRestockerClotheList(clothe, true);
  PlaySfx(&SFX::throwBox_clip);
}

engine::Vec3 Throwable::ClearStart(engine::Vec3 wanted) const {
  if (!camTrans) return wanted;
  const engine::Vec3 eye = camTrans->transform().position();
  const engine::Vec3 way = wanted - eye;
  const float length = way.Length();
  // Start point and eye coincide, so there is no direction to divide out.
  if (length < 1e-4f) return wanted;
  const engine::Vec3 direction = way / length;
  // The ray reaches past the start point to notice a wall just behind it. With the start 1 away, a
  // wall at 1.1 moves it back to 0.85; a wall at 0.1 would give -0.15, which is held at 0, the eye
  // itself.
  const auto hit = engine::Physics::Raycast(eye, direction, length + kStartClearance, throwDetectionMask);
  if (!hit) return wanted;
  return eye + direction * std::max(0.0f, hit->distance - kStartClearance);
}

engine::Routine Throwable::WatchTheFall(engine::Vec3 thrownFrom) {
  while (rb && !rb->isKinematic()) {
    co_await engine::WaitForSeconds{kFallCheckInterval};
    // Checked again because the body may have been destroyed or made kinematic during the wait.
    if (!rb || rb->isKinematic()) break;
    const engine::Vec3 at = transform().position();
    if (at.y >= kLostBelow) {
      // Sleep ends the watch only above kLostBelow, so an object that came to rest further down is
      // still brought back.
      if (rb->IsSleeping()) break;  // at rest
      continue;
    }
    // If no walkable spot lies within kReturnSearch, the thrower's own position serves.
    const engine::Vec3 floor = engine::NavMesh::SamplePosition(thrownFrom, kReturnSearch).value_or(thrownFrom);
    const engine::Vec3 back = floor + engine::Vec3{0, kReturnDrop, 0};
    engine::Log::Warning("{} fell below the floor at ({:.1f}, {:.1f}, {:.1f}) and was put back at ({:.1f}, {:.1f})",
                         gameObject().name, at.x, at.y, at.z, back.x, back.z);
    // Without clearing the speeds the object would keep its falling speed and hit the floor with
    // it. The loop then goes on watching, in case it falls again.
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
    transform().SetPosition(back);
  }
  Cor_WatchTheFall = 0;
}

engine::Routine Throwable::ResetCollision(engine::Handle<engine::Collider> collider,
                                          engine::Handle<engine::CharacterController> player) {
  co_await engine::WaitForSeconds{kCollisionResetTime};
  // Both were passed as handles because either may be gone when the wait ends.
  if (collider && player) engine::Physics::IgnoreCollision(*collider, *player, false);
  Cor_ResetCollision = 0;
}

}  // namespace game
