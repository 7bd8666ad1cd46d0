/*
 * Forwards each static call to the PhysicsSystem of the current World and keeps no state of its
 * own.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {
// Looked up anew on every call, so a change of the current World takes effect at once; ignored
// pairs and gravity set earlier stay with the World they were set in.
PhysicsSystem& System() { return World::Current().System<PhysicsSystem>(); }
}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask,
                                           bool queryTriggers) {
  return System().Raycast(origin, direction, maxDistance, layerMask, queryTriggers);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  System().IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) { return System().IsIgnoring(a, b); }

Vec3 Physics::gravity() { return System().world().gravity(); }

void Physics::SetGravity(Vec3 gravity) { System().world().SetGravity(gravity); }

}  // namespace engine
