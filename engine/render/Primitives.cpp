#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

std::uint32_t AddVertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// Adds triangle a, b, c turned so that its front faces along its vertex normals; drops
// degenerate ones (the corners of a pole).
void AddTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 face = Cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  if (face.SqrLength() < 1e-14f) return;
  const Vec3 normal = m.normals[a] + m.normals[b] + m.normals[c];
  if (Dot(face, normal) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// Rectangle of half sizes hu (along u) and hv (along v) around centre c, facing n.
void AddRect(Mesh& m, Vec3 c, Vec3 n, Vec3 v, float hu, float hv) {
  const Vec3 u = Cross(n, v);  // the viewer's right when looking at the front
  auto a = AddVertex(m, c - u * hu + v * hv, n, {0, 1});
  auto b = AddVertex(m, c + u * hu + v * hv, n, {1, 1});
  auto d = AddVertex(m, c + u * hu - v * hv, n, {1, 0});
  auto e = AddVertex(m, c - u * hu - v * hv, n, {0, 0});
  m.indices.insert(m.indices.end(), {a, b, d, a, d, e});
}

// Joins two rows of `count` vertices each (first indices r0 and r1) into a band of quads.
void AddBand(Mesh& m, std::uint32_t r0, std::uint32_t r1, int count) {
  for (int j = 0; j + 1 < count; ++j) {
    const auto j0 = static_cast<std::uint32_t>(j), j1 = j0 + 1;
    AddTriangle(m, r0 + j0, r0 + j1, r1 + j1);
    AddTriangle(m, r0 + j0, r1 + j1, r1 + j0);
  }
}

// A flat disc at height y facing up (+1) or down (-1).
void AddDisc(Mesh& m, float radius, float y, float facing, int segments) {
  const Vec3 n{0, facing, 0};
  auto centre = AddVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
  for (int j = 0; j <= segments; ++j) {
    float a = kTau * static_cast<float>(j) / static_cast<float>(segments);
    AddVertex(m, {radius * std::cos(a), y, radius * std::sin(a)}, n,
              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int j = 0; j < segments; ++j)
    AddTriangle(m, centre, centre + 1 + static_cast<std::uint32_t>(j),
                centre + 2 + static_cast<std::uint32_t>(j));
}

// A row of segments + 1 vertices (the seam repeated for its UVs) on a circle at height y.
std::uint32_t AddRing(Mesh& m, float radius, float y, float normalY, float v, int segments) {
  const auto first = static_cast<std::uint32_t>(m.positions.size());
  for (int j = 0; j <= segments; ++j) {
    float a = kTau * static_cast<float>(j) / static_cast<float>(segments);
    Vec3 radial{std::cos(a), 0, std::sin(a)};
    Vec3 n = Vec3{radial.x, normalY, radial.z}.Normalized();
    AddVertex(m, {radius * radial.x, y, radius * radial.z}, n,
              {static_cast<float>(j) / static_cast<float>(segments), v});
  }
  return first;
}

Mesh Finish(Mesh m) {
  m.RecalculateBounds();
  return m;
}

}  // namespace

Mesh Primitives::Box(Vec3 size) {
  Mesh m;
  const Vec3 h = size * 0.5f;
  AddRect(m, {h.x, 0, 0}, Vec3::Right(), Vec3::Up(), h.z, h.y);
  AddRect(m, {-h.x, 0, 0}, Vec3::Left(), Vec3::Up(), h.z, h.y);
  AddRect(m, {0, 0, h.z}, Vec3::Forward(), Vec3::Up(), h.x, h.y);
  AddRect(m, {0, 0, -h.z}, Vec3::Back(), Vec3::Up(), h.x, h.y);
  AddRect(m, {0, h.y, 0}, Vec3::Up(), Vec3::Forward(), h.x, h.z);
  AddRect(m, {0, -h.y, 0}, Vec3::Down(), Vec3::Back(), h.x, h.z);
  return Finish(std::move(m));
}

Mesh Primitives::Plane(float width, float depth) {
  Mesh m;
  AddRect(m, {}, Vec3::Up(), Vec3::Forward(), width * 0.5f, depth * 0.5f);
  return Finish(std::move(m));
}

Mesh Primitives::Quad(float width, float height) {
  Mesh m;
  AddRect(m, {}, Vec3::Back(), Vec3::Up(), width * 0.5f, height * 0.5f);
  return Finish(std::move(m));
}

Mesh Primitives::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  Mesh m;
  const float h = height * 0.5f;
  auto top = AddRing(m, radius, h, 0, 1, segments);
  auto bottom = AddRing(m, radius, -h, 0, 0, segments);
  AddBand(m, top, bottom, segments + 1);
  AddDisc(m, radius, h, 1, segments);
  AddDisc(m, radius, -h, -1, segments);
  return Finish(std::move(m));
}

Mesh Primitives::Cone(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  Mesh m;
  const float h = height * 0.5f;
  // The side's normal leans up by the slope: (h, r) turned a quarter.
  const float lean = height > 0 ? radius / height : 0;
  auto base = AddRing(m, radius, -h, lean, 0, segments);
  // One apex vertex per segment, with that segment's middle normal, keeps the shading smooth.
  for (int j = 0; j < segments; ++j) {
    float a = kTau * (static_cast<float>(j) + 0.5f) / static_cast<float>(segments);
    Vec3 n = Vec3{std::cos(a), lean, std::sin(a)}.Normalized();
    auto apex =
        AddVertex(m, {0, h, 0}, n, {(static_cast<float>(j) + 0.5f) / static_cast<float>(segments), 1});
    AddTriangle(m, apex, base + static_cast<std::uint32_t>(j), base + static_cast<std::uint32_t>(j) + 1);
  }
  AddDisc(m, radius, -h, -1, segments);
  return Finish(std::move(m));
}

Mesh Primitives::Capsule(float radius, float height, int segments, int capRings) {
  segments = std::max(segments, 3);
  capRings = std::max(capRings, 1);
  Mesh m;
  const float half = std::max(height * 0.5f - radius, 0.0f);  // half length of the straight part
  const float total = 2 * (half + radius);
  std::uint32_t previous = 0;
  // Rows from the top pole to the bottom one; the two equator rows bound the straight part.
  for (int i = 0; i <= 2 * capRings + 1; ++i) {
    const bool upper = i <= capRings;
    const int k = upper ? i : i - 1;  // latitude step, 0 at the top pole, 2 * capRings at the bottom
    const float theta = std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(2 * capRings);
    const float ringRadius = radius * std::sin(theta);
    const float y = radius * std::cos(theta) + (upper ? half : -half);
    const float normalY = std::cos(theta);
    const auto first = static_cast<std::uint32_t>(m.positions.size());
    for (int j = 0; j <= segments; ++j) {
      float a = kTau * static_cast<float>(j) / static_cast<float>(segments);
      Vec3 n{std::sin(theta) * std::cos(a), normalY, std::sin(theta) * std::sin(a)};
      AddVertex(m, {ringRadius * std::cos(a), y, ringRadius * std::sin(a)}, n.Normalized(),
                {static_cast<float>(j) / static_cast<float>(segments), (y + total * 0.5f) / total});
    }
    if (i > 0) AddBand(m, previous, first, segments + 1);
    previous = first;
  }
  return Finish(std::move(m));
}

Mesh Primitives::Sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  Mesh m;
  std::uint32_t previous = 0;
  for (int i = 0; i <= rings; ++i) {
    const float theta = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(rings);
    const auto first = static_cast<std::uint32_t>(m.positions.size());
    for (int j = 0; j <= segments; ++j) {
      float a = kTau * static_cast<float>(j) / static_cast<float>(segments);
      Vec3 n{std::sin(theta) * std::cos(a), std::cos(theta), std::sin(theta) * std::sin(a)};
      AddVertex(m, n * radius, n.Normalized(),
                {static_cast<float>(j) / static_cast<float>(segments),
                 1 - static_cast<float>(i) / static_cast<float>(rings)});
    }
    if (i > 0) AddBand(m, previous, first, segments + 1);
    previous = first;
  }
  return Finish(std::move(m));
}

}  // namespace engine
