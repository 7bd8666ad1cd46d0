/*
 * Turns the component's local box into an upright world box and signs the obstacle in and out with
 * its NavigationSystem.
 */
#include "engine/nav/NavMeshObstacle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

nav::ObstacleBox NavMeshObstacle::WorldBox() const {
  const Transform& t = transform();
  Vec3 scale = t.lossyScale();
  Vec3 half = Scale(size, {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}) * 0.5f;
  Vec3 forward = t.forward();
  // Facing straight up or down gives no heading, so yaw is 0; facing +x gives 90.
  float yaw = (forward.x == 0 && forward.z == 0) ? 0 : std::atan2(forward.x, forward.z) * kRad2Deg;
  return {t.TransformPoint(center), half, yaw};
}

void NavMeshObstacle::OnEnable() { NavigationSystem::Of(*this).AddObstacle(*this); }
void NavMeshObstacle::OnDisable() { NavigationSystem::Of(*this).RemoveObstacle(*this); }

}  // namespace engine
