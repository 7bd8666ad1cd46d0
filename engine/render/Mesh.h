#pragma once
// Triangle meshes built in code. Winding follows the left-handed world: a triangle's front face
// is the side from which its corners run clockwise, so Cross(b - a, c - a) points out of it.
// Meshes are shared between renderers as std::shared_ptr<const Mesh> and never change once shared.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 extents() const { return (max - min) * 0.5f; }
  // The axis-aligned box around these bounds after the given transform.
  Bounds Transformed(const Mat4& m) const;
};

class Mesh {
 public:
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;           // one per position
  std::vector<Color> colors;           // per-vertex tint; empty means white
  std::vector<Vec2> uvs;               // empty means (0, 0)
  std::vector<std::uint32_t> indices;  // three per triangle

  size_t vertexCount() const { return positions.size(); }
  size_t triangleCount() const { return indices.size() / 3; }
  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();

  // Adds `part` moved by `transform` and tinted; normals follow the transform.
  void Append(const Mesh& part, const Mat4& transform = Mat4::Identity(), Color tint = Color::White());

  // True when every array matches the vertex count and every index is in range.
  bool IsValid() const;

 private:
  void GrowBounds(size_t firstNew);
  Bounds bounds_;
};

}  // namespace engine
