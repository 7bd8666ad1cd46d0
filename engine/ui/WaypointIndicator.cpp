/*
 * Keeps the World's waypoint list in step with the enabled markers and system, and works out each
 * marker's target point and visibility.
 */
#include "engine/ui/WaypointIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void WaypointIndicator::OnEnable() { gameObject().world().System<UiSystem>().waypoints().Add(*this); }
void WaypointIndicator::OnDisable() { gameObject().world().System<UiSystem>().waypoints().Remove(*this); }

void WaypointSystem::OnEnable() { gameObject().world().System<UiSystem>().waypoints().SetSystem(this); }

void WaypointSystem::OnDisable() {
  WaypointList& list = gameObject().world().System<UiSystem>().waypoints();
  // If another system has registered since, it stays.
  if (list.system() == this) list.SetSystem(nullptr);
}

bool WaypointSystem::Shows(const WaypointIndicator& marker) const {
  if (!player || !marker.hideWhenReached) return true;
  const Vec3 d = marker.targetPosition() - player->transform().position();
  // Squares avoid a root, and height is ignored: 1 along x and z gives 2, within 2.25, so the
  // marker hides.
  return d.x * d.x + d.z * d.z > kReachedDistance * kReachedDistance;
}

Vec3 WaypointIndicator::targetPosition() const {
  const GameObject* t = target.get();
  return (t ? t->transform() : transform()).position() + offset;
}

}  // namespace engine
