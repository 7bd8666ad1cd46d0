#pragma once
// Queries of the running World's navigation mesh.
#include <optional>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

struct NavMesh {
  // The nearest point on the mesh within maxDistance, if any.
  static std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance);
  static nav::NavPath CalculatePath(Vec3 from, Vec3 to);
};

}  // namespace engine
