/*
 * Moves an upright capsule by code. Move brings the body in line with the Transform, lets
 * MoveCharacter sweep it, then writes the result back and keeps the flags and velocity for later
 * queries. Size changes go through ShapeChanged, which takes the new shape from MakeShape.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

void CharacterController::SetHeight(float height) {
  if (height == height_) return;
  height_ = height;
  ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

physics::Shape CharacterController::MakeShape(Vec3) const {
  float radius = std::max(radius_, 1e-3f);
  // At least two caps tall: radius 0.5 with height 0.6 gives 1, a sphere.
  return physics::Shape::Capsule(radius, std::max(height_, 2 * radius));
}

unsigned CharacterController::Move(Vec3 motion) {
  PhysicsSystem* physics = system();
  if (!physics || body() == physics::kNoBody) return physics::kCollidedNone;
  physics->SyncCollider(*this);
  physics::PhysicsWorld& world = physics->world();
  const Vec3 before = world.Position(body());
  Transform& self = transform();
  physics::CharacterMoveSettings settings{stepOffset, slopeLimit, skinWidth};
  auto result = physics::MoveCharacter(world, body(), motion, settings, [physics, &self](physics::BodyId id) {
    Collider* other = physics->ColliderOf(id);
    return other && !other->transform().IsChildOf(self);
  });
  collisionFlags_ = result.collisionFlags;
  const float dt = Time::deltaTime();
  velocity_ = dt > 0 ? (result.position - before) / dt : Vec3{};
  // The result is the capsule's centre, so the rotated offset comes off to get the object's
  // origin.
  self.SetPosition(result.position - self.rotation() * center());
  physics->SyncCollider(*this);
  return collisionFlags_;
}

}  // namespace engine
