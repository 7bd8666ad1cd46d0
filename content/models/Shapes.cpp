/*
 * Builds engine primitives and reshapes their vertices in local space, before the append that
 * turns, scales and places them, so the taper follows the part's own axes.
 */
#include "content/models/Shapes.h"

#include <algorithm>

#include "content/templates/Geometry.h"
#include "engine/render/Primitives.h"

namespace content {

using engine::Color;
using engine::Mesh;
using engine::Vec3;

Color Shade(Color color, float factor) {
  auto channel = [factor](float c) { return std::clamp(c * factor, 0.0f, 1.0f); };
  return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

void TaperedBox(Mesh& mesh, Vec3 center, Vec3 size, float topScale, Color color, Vec3 euler) {
  Mesh box = engine::Primitives::Box(size);
  // Half the width at the top: with size.x 2 and topScale 0.5, upper corners at x = 1 move to 0.5,
  // the lower ones stay.
  for (Vec3& p : box.positions)
    if (p.y > 0) p.x *= topScale;
  mesh.Append(box, At(center, euler), color);
}

void Frustum(Mesh& mesh, Vec3 center, float topRadius, float bottomRadius, float height, Vec3 scale, Color color,
             int segments) {
  Mesh cone = engine::Primitives::Cylinder(1, height, segments);
  for (size_t i = 0; i < cone.positions.size(); ++i) {
    Vec3& p = cone.positions[i];
    const float r = p.y > 0 ? topRadius : bottomRadius;
    p.x *= r;
    p.z *= r;
    // The side's normals lean out by the flare.
    Vec3& n = cone.normals[i];
    // Caps, whose normals point straight up or down, are skipped. Radii 0.5 below and 0.3 above
    // over height 0.4 give a lean of 0.5; height must not be zero.
    if (n.y > -0.5f && n.y < 0.5f) n = Vec3{n.x, (bottomRadius - topRadius) / height, n.z}.Normalized();
  }
  mesh.Append(cone, At(center, {}, scale), color);
}

}  // namespace content
