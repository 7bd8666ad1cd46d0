/*
 * Casts a ray into the physics scene, triggers included, and returns the hit collider's object, or
 * null without one.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

GameObject* SceneTapPhysicsCast(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask) {
  auto hit = Physics::Raycast(origin, direction, maxDistance, layerMask, /*queryTriggers=*/true);
  return hit && hit->collider ? &hit->collider->gameObject() : nullptr;
}

}  // namespace engine
