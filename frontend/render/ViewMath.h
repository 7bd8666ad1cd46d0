#pragma once
// Matrices from the left-handed world into GL clip space. The world stays left-handed up to
// the view matrix, which mirrors Z so that the camera looks down GL's -Z; nothing else in the
// game sees GL's handedness. Screen winding is unchanged by the mirror, so front faces stay
// clockwise on screen.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace frontend {

engine::Mat4 ViewMatrix(engine::Vec3 position, engine::Quat rotation);
engine::Mat4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
engine::Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

// The six planes of a view-projection matrix, for culling world-space boxes.
class Frustum {
 public:
  explicit Frustum(const engine::Mat4& viewProjection);
  bool Intersects(const engine::Bounds& box) const;
  bool IntersectsSphere(engine::Vec3 centre, float radius) const;

 private:
  struct Plane {
    engine::Vec3 normal;
    float distance;
  };
  std::array<Plane, 6> planes_;
};

}  // namespace frontend
