#pragma once
// Marks the part of the scene navigation is baked from: the static colliders on this object and
// below it (not triggers, nothing with or under a rigid body, character controller, agent or
// NavMeshObstacle). The World's one navigation mesh is baked from every active surface at the
// start of the frame after one is enabled or disabled, again once baked colliders that moved,
// went off or were destroyed have been still for half a second (a wall that slides when the
// shop grows), and at once by BuildNavMesh (needed for colliders added after the bake).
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
