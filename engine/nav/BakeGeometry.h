#pragma once
// The triangles a NavMeshSurface contributes to the bake.
#include <vector>

#include "engine/nav/NavMeshData.h"

namespace engine {

class Collider;
class NavMeshSurface;

struct GatheredCollider {
  Collider* collider;
  Vec3 min, max;  // bounds of its triangles
};

// Appends the static colliders on and below the surface's object (and lists them in `used`).
// Spheres and capsules count as their bounding boxes.
void GatherBakeGeometry(const NavMeshSurface& surface, nav::NavGeometry& out,
                        std::vector<GatheredCollider>& used);

}  // namespace engine
