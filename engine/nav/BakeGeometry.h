#pragma once
// The triangles a NavMeshSurface contributes to the bake.
#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshSurface;

// Appends the static colliders on and below the surface's object. Spheres and capsules count
// as their bounding boxes.
void GatherBakeGeometry(const NavMeshSurface& surface, nav::NavGeometry& out);

}  // namespace engine
