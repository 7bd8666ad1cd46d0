#include "engine/ui/WaypointIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void WaypointIndicator::OnEnable() { gameObject().world().System<UiSystem>().waypoints().Add(*this); }
void WaypointIndicator::OnDisable() { gameObject().world().System<UiSystem>().waypoints().Remove(*this); }

Vec3 WaypointIndicator::targetPosition() const {
  const GameObject* t = target.get();
  return (t ? t->transform() : transform()).position() + offset;
}

}  // namespace engine
