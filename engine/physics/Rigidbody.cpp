/*
 * Keeps settings such as mass and gravity in the component and also passes them to the physics
 * world while the collider has a live body. The body id is looked up again through bodyCollider
 * whenever it is needed, not cached here. Velocities live in one place at a time: in the world
 * while there is a body, in velocity_ and angularVelocity_ otherwise. Awake and OnDestroy hand the
 * component to PhysicsSystem::RefreshBody.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

using physics::BodyType;
using physics::kNoBody;

// Component order decides between several candidates; character controllers are passed over even
// where they are colliders.
Collider* Rigidbody::bodyCollider() const {
  for (const auto& component : gameObject().components())
    if (auto* collider = dynamic_cast<Collider*>(component.get());
        collider && !collider->isTrigger() && !dynamic_cast<CharacterController*>(collider))
      return collider;
  return nullptr;
}

physics::BodyId Rigidbody::LiveBody() const {
  Collider* collider = bodyCollider();
  return collider ? collider->body_ : kNoBody;
}

PhysicsSystem* Rigidbody::System() const { return &gameObject().world().System<PhysicsSystem>(); }

void Rigidbody::Awake() { System()->RefreshBody(*this); }

void Rigidbody::OnDestroy() {
  // Set before the refresh, so that RefreshBody already finds this component marked as removed.
  removed_ = true;
  System()->RefreshBody(*this);
}

void Rigidbody::SetMass(float mass) {
  // Zero or a negative mass becomes 0.0001, which keeps the division by mass_ in AddForce defined.
  mass_ = std::max(mass, 1e-4f);
  if (auto body = LiveBody()) System()->world().SetMass(body, mass_);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  // Clears the stored pair too, so that no old velocity waits for a later return to dynamic.
  if (kinematic) velocity_ = angularVelocity_ = Vec3{};
  if (auto body = LiveBody()) {
    // Take any pose set by code first, so that the switch itself moves nothing.
    System()->SyncCollider(*bodyCollider());
    System()->world().SetType(body, kinematic ? BodyType::Kinematic : BodyType::Dynamic);
  }
}

void Rigidbody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  if (auto body = LiveBody()) System()->world().SetUseGravity(body, useGravity);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  collisionDetection_ = mode;
  if (auto body = LiveBody()) System()->world().SetCollisionDetection(body, mode);
}

Vec3 Rigidbody::velocity() const {
  auto body = LiveBody();
  return body ? System()->world().Velocity(body) : velocity_;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (isKinematic_) return;
  if (auto body = LiveBody())
    System()->world().SetVelocity(body, velocity);
  else
    velocity_ = velocity;
}

Vec3 Rigidbody::angularVelocity() const {
  auto body = LiveBody();
  return body ? System()->world().AngularVelocity(body) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  if (isKinematic_) return;
  if (auto body = LiveBody())
    System()->world().SetAngularVelocity(body, velocity);
  else
    angularVelocity_ = velocity;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (isKinematic_) return;
  auto body = LiveBody();
  switch (mode) {
    case ForceMode::Force:
    // ApplyForce expects a force, so an acceleration is scaled: 3 at mass 2 is applied as 6.
    case ForceMode::Acceleration:
      // A resting body (collider off) has no step for a force to act through.
      if (body) System()->world().ApplyForce(body, mode == ForceMode::Force ? force : force * mass_);
      return;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
      // An impulse of 10 at mass 4 changes the velocity by 2.5; a VelocityChange is added as
      // given, whatever the mass.
      Vec3 change = mode == ForceMode::Impulse ? force / mass_ : force;
      if (body)
        System()->world().SetVelocity(body, System()->world().Velocity(body) + change);
      else
        velocity_ += change;
      return;
    }
  }
}

void Rigidbody::Sleep() {
  if (auto body = LiveBody()) System()->world().Sleep(body);
}

void Rigidbody::WakeUp() {
  if (auto body = LiveBody()) System()->world().WakeUp(body);
}

bool Rigidbody::IsSleeping() const {
  auto body = LiveBody();
  return body && System()->world().IsSleeping(body);
}

}  // namespace engine
