/*
 * Merges parts into one mesh and keeps its bounds. Append transforms a part's vertices, fills
 * absent colours or UVs with defaults, offsets the indices and then widens the box through
 * GrowBounds. Code that writes the public arrays directly must call RecalculateBounds itself.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

Bounds Bounds::Transformed(const Mat4& m) const {
  // Centre moves with the matrix; the extents grow by the absolute value of its rotation-scale part.
  Vec3 c = m.MultiplyPoint(center());
  Vec3 e = extents();
  // The matrix is stored by columns, so m[0], m[4] and m[8] form the x row. Turned 45 degrees
  // about Y, extents (1, 1, 1) give x = 0.707 + 0.707 = 1.414; signed terms could cancel out.
  Vec3 r{std::fabs(m.m[0]) * e.x + std::fabs(m.m[4]) * e.y + std::fabs(m.m[8]) * e.z,
         std::fabs(m.m[1]) * e.x + std::fabs(m.m[5]) * e.y + std::fabs(m.m[9]) * e.z,
         std::fabs(m.m[2]) * e.x + std::fabs(m.m[6]) * e.y + std::fabs(m.m[10]) * e.z};
  return {c - r, c + r};
}

void Mesh::RecalculateBounds() {
  // An empty mesh gets the zero box, as positions[0] needs a vertex.
  if (positions.empty()) {
    bounds_ = {};
    return;
  }
  Vec3 lo = positions[0], hi = positions[0];
  for (const Vec3& p : positions) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  bounds_ = {lo, hi};
}

void Mesh::Append(const Mesh& part, const Mat4& transform, Color tint) {
  // Taken before any vertex is added: appended to 10 vertices, a part's index 2 becomes 12.
  const auto base = static_cast<std::uint32_t>(positions.size());
  const bool tinted = !(tint == Color::White());
  // Colours and UVs stay absent until a part brings some; then the earlier vertices get defaults.
  const bool withColors = tinted || !part.colors.empty() || !colors.empty();
  const bool withUvs = !part.uvs.empty() || !uvs.empty();
  if (withColors) colors.resize(positions.size(), Color::White());
  if (withUvs) uvs.resize(positions.size(), Vec2{});

  // Normals go through the inverse transpose so that non-uniform scale keeps them perpendicular.
  const Mat4 inv = transform.Inverse();
  for (size_t i = 0; i < part.positions.size(); ++i) {
    positions.push_back(transform.MultiplyPoint(part.positions[i]));
    Vec3 n = i < part.normals.size() ? part.normals[i] : Vec3{};
    // Reading inv by columns applies its transpose. Under a scale of (2, 1, 1), the normal (1, 1,
    // 0) becomes (0.5, 1, 0) before normalizing.
    normals.push_back(Vec3{inv.m[0] * n.x + inv.m[1] * n.y + inv.m[2] * n.z,
                           inv.m[4] * n.x + inv.m[5] * n.y + inv.m[6] * n.z,
                           inv.m[8] * n.x + inv.m[9] * n.y + inv.m[10] * n.z}
                          .Normalized());
    if (withColors) {
      Color c = i < part.colors.size() ? part.colors[i] : Color::White();
      colors.push_back({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
    }
    if (withUvs) uvs.push_back(i < part.uvs.size() ? part.uvs[i] : Vec2{});
  }

  // A mirroring transform turns front faces around: swap two corners to keep them outward.
  const Vec3 cx{transform.m[0], transform.m[1], transform.m[2]};
  const Vec3 cy{transform.m[4], transform.m[5], transform.m[6]};
  const Vec3 cz{transform.m[8], transform.m[9], transform.m[10]};
  // The determinant's sign tells mirroring: a scale of (-1, 1, 1) gives -1.
  const bool mirrored = Dot(Cross(cx, cy), cz) < 0;
  for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
    std::uint32_t a = part.indices[t] + base, b = part.indices[t + 1] + base, c = part.indices[t + 2] + base;
    if (mirrored) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }
  GrowBounds(base);
}

void Mesh::GrowBounds(size_t firstNew) {
  // Growing the zero box of a new mesh would pull in the origin: a part spanning 5 to 6 would get
  // 0 to 6.
  if (firstNew == 0) {
    RecalculateBounds();
    return;
  }
  for (size_t i = firstNew; i < positions.size(); ++i) {
    const Vec3& p = positions[i];
    bounds_.min = {std::min(bounds_.min.x, p.x), std::min(bounds_.min.y, p.y), std::min(bounds_.min.z, p.z)};
    bounds_.max = {std::max(bounds_.max.x, p.x), std::max(bounds_.max.y, p.y), std::max(bounds_.max.z, p.z)};
  }
}

bool Mesh::IsValid() const {
  const size_t n = positions.size();
  if (normals.size() != n) return false;
  if (!colors.empty() && colors.size() != n) return false;
  if (!uvs.empty() && uvs.size() != n) return false;
  if (indices.size() % 3 != 0) return false;
  return std::all_of(indices.begin(), indices.end(), [n](std::uint32_t i) { return i < n; });
}

}  // namespace engine
