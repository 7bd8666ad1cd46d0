/*
 * Answers mesh queries through the current World's NavigationSystem, which World creates on first
 * use; each query calls Flush before reading the mesh, and that order must stay.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

std::optional<Vec3> NavMesh::SamplePosition(Vec3 position, float maxDistance) {
  NavigationSystem& system = World::Current().System<NavigationSystem>();
  system.Flush();
  return system.mesh().SamplePosition(position, maxDistance);
}

nav::NavPath NavMesh::CalculatePath(Vec3 from, Vec3 to) {
  NavigationSystem& system = World::Current().System<NavigationSystem>();
  system.Flush();
  return system.mesh().CalculatePath(from, to);
}

}  // namespace engine
