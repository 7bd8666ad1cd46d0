#pragma once
// Marks the part of the scene navigation is baked from: the static colliders on this object and
// below it (no rigid body, no character controller, nothing under a NavMeshObstacle, not a
// trigger). The World's one navigation mesh is baked from every active surface, at the start of
// the frame after one is enabled or disabled, or at once by BuildNavMesh (call it after moving
// the fixed walls and floors, e.g. when the shop grows).
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshSurface : public Component {
 public:
  // The first active surface's settings are the ones used.
  nav::NavMeshSettings settings;
  // Layers of the colliders that count.
  unsigned layerMask = LayerMask::kAll;

  void BuildNavMesh();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
