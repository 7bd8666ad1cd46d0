#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {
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

Ray ScreenPointToRay(Vec3 cameraPosition, Quat cameraRotation, float verticalFieldOfViewDegrees,
                     Vec2 screenPoint, Vec2 screenSize) {
  float width = std::max(screenSize.x, 1.0f);
  float height = std::max(screenSize.y, 1.0f);
  float tanHalf = std::tan(verticalFieldOfViewDegrees * 0.5f * kDeg2Rad);
  float x = (2 * screenPoint.x / width - 1) * tanHalf * (width / height);
  float y = (2 * screenPoint.y / height - 1) * tanHalf;
  return {cameraPosition, (cameraRotation * Vec3{x, y, 1}).Normalized()};
}

}  // namespace engine
