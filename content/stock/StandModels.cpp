#include "content/stock/StandModels.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "content/models/Shapes.h"
#include "content/templates/Geometry.h"
#include "engine/render/Primitives.h"

namespace content {

using engine::Color;
using engine::Mat4;
using engine::Mesh;
using engine::Primitives;
using engine::Quat;
using engine::Vec3;

namespace {

// A box given by its bottom centre.
void Slab(Mesh& m, Vec3 bottom, Vec3 size, Color color) {
  m.Append(Primitives::Box(size), At(bottom + Vec3{0, size.y * 0.5f, 0}), color);
}

// A bar between two points on a line parallel to x.
void RailAlongX(Mesh& m, Vec3 from, float length, Color color) {
  m.Append(Primitives::Cylinder(0.015f, length, 8), At(from + Vec3{length * 0.5f, 0, 0}, {0, 0, 90}), color);
}

void Post(Mesh& m, Vec3 bottom, float height, Color color) {
  m.Append(Primitives::Cylinder(0.02f, height, 8), At(bottom + Vec3{0, height * 0.5f, 0}), color);
}

const Color kRubber = Color::Hex(0x2B2B2B);

// Under each end post a foot across the rack on two rubber pads, a low bar joining the feet,
// and a round cap on each post; a round rack stands on a disc.
void RackBase(Mesh& m, Vec3 f, bool round, Color main, Color second) {
  const float postX = f.x * 0.5f - 0.05f;
  if (round) {
    m.Append(Primitives::Cylinder(0.32f, 0.03f, 24), At({0, 0.015f, 0}), second);
    m.Append(Primitives::Cylinder(0.06f, 0.06f, 12), At({0, 0.06f, 0}), main);
  }
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * postX;
    Slab(m, {x, 0.02f, 0}, {0.05f, 0.035f, std::max(f.z, 0.45f)}, second);
    for (float end : {-1.0f, 1.0f})
      Slab(m, {x, 0, end * (std::max(f.z, 0.45f) * 0.5f - 0.04f)}, {0.06f, 0.02f, 0.07f}, kRubber);
    m.Append(Primitives::Sphere(0.028f, 10, 6), At({x, f.y + 0.01f, 0}), main);
  }
  RailAlongX(m, {-postX, 0.12f, 0}, postX * 2, main);
}

// Rails through the points of every rack (hanging racks) with posts at their ends.
void HangingFrame(Mesh& m, const StandLayout& s, Color main, Color second, bool round) {
  const Vec3 f = s.footprint;
  RackBase(m, f, round, main, second);
  for (const RackLayout& rack : s.racks) {
    if (rack.points.empty()) continue;
    const Vec3 first = rack.points.front(), last = rack.points.back();
    const float y = first.y + 0.02f;
    if (first.z == last.z) {
      RailAlongX(m, {-f.x * 0.5f + 0.05f, y, first.z}, f.x - 0.1f, main);
    } else {  // a side rail of a round rack
      const Vec3 mid = (first + last) * 0.5f;
      const Vec3 d = last - first;
      const float yaw = std::atan2(d.x, d.z) * engine::kRad2Deg;
      m.Append(Primitives::Box({0.03f, 0.03f, d.Length() + 0.1f}), At({mid.x, y, mid.z}, {0, yaw, 0}), main);
    }
  }
  for (float side : {-1.0f, 1.0f}) Post(m, {side * (f.x * 0.5f - 0.05f), 0, 0}, f.y, main);
}

void Table(Mesh& m, Vec3 f, float height, Color main, Color second) {
  Slab(m, {0, height - 0.05f, 0}, {f.x, 0.05f, f.z}, main);
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      Slab(m, {sx * (f.x * 0.5f - 0.06f), 0, sz * (f.z * 0.5f - 0.06f)}, {0.05f, height - 0.05f, 0.05f},
           second);
}

// A dress form on a rod: head, neck, shoulders and arms, torso narrowing to the waist and the
// hips, legs down to the base; shoulders broader on a male one, hips on a female one. Worn
// garments sit over it from the spots above.
void Mannequin(Mesh& m, bool male, Color skin, Color base) {
  m.Append(Primitives::Cylinder(0.25f, 0.04f, 24), At({0, 0.02f, 0}), base);
  m.Append(Primitives::Cylinder(0.015f, 0.12f, 8), At({0, 0.1f, -0.12f}), base);
  const float shoulders = male ? 0.44f : 0.38f, hips = male ? 0.32f : 0.36f;
  m.Append(Primitives::Sphere(0.1f, 16, 10), At({0, 1.71f, 0}, {}, {0.85f, 1.1f, 0.95f}), skin);
  m.Append(Primitives::Cylinder(0.045f, 0.12f, 10), At({0, 1.57f, 0}), skin);
  TaperedBox(m, {0, 1.33f, 0}, {shoulders * 0.7f, 0.34f, 0.2f}, 1.25f, skin);  // chest to waist
  TaperedBox(m, {0, 1.06f, 0}, {hips, 0.2f, 0.21f}, 0.78f, skin);             // waist to hips
  for (float side : {-1.0f, 1.0f}) {
    m.Append(Primitives::Sphere(0.06f, 12, 8), At({side * shoulders * 0.45f, 1.47f, 0}), skin);
    m.Append(Primitives::Capsule(0.045f, 0.3f, 10, 3), At({side * (shoulders * 0.5f + 0.01f), 1.32f, 0}, {0, 0, side * 6}),
             skin);
    m.Append(Primitives::Capsule(0.038f, 0.28f, 10, 3),
             At({side * (shoulders * 0.5f + 0.03f), 1.07f, 0.03f}, {-12, 0, side * 3}), skin);
    m.Append(Primitives::Capsule(0.07f, 0.48f, 12, 3), At({side * 0.09f, 0.74f, 0}, {0, 0, side * -2}), skin);
    m.Append(Primitives::Capsule(0.055f, 0.46f, 12, 3), At({side * 0.1f, 0.3f, 0}), skin);
    m.Append(Primitives::Box({0.08f, 0.05f, 0.2f}), At({side * 0.1f, 0.065f, 0.04f}), skin);
  }
}

Mesh Build(const FurnitureEntry& e, const StandLayout& s) {
  const Color main = e.look.colors.front();
  const Color second = e.look.colors.size() > 1 ? e.look.colors[1] : main;
  const Vec3 f = s.footprint;
  const std::string& model = e.look.model;
  Mesh m;
  if (model == "clothes_rack" || model == "hanging_rack" || model == "round_rack") {
    HangingFrame(m, s, main, second, model == "round_rack");
    if (model == "round_rack") Post(m, {}, f.y, main);
  } else if (model == "wall_rack") {
    Slab(m, {0, 0, -f.z * 0.5f + 0.02f}, {f.x, f.y, 0.04f}, main);
    for (const RackLayout& rack : s.racks)
      RailAlongX(m, {-f.x * 0.5f + 0.05f, rack.points.front().y + 0.02f, rack.points.front().z}, f.x - 0.1f,
                 second);
  } else if (model == "folding_rack" || model == "decor_table") {
    Table(m, f, model == "folding_rack" ? 0.8f : f.y, main, second);
    if (model == "decor_table") m.Append(Primitives::Cylinder(0.08f, 0.3f), At({0, f.y + 0.15f, 0}), second);
  } else if (model == "decor_shelf") {
    for (float side : {-1.0f, 1.0f}) Slab(m, {side * (f.x * 0.5f - 0.02f), 0, 0}, {0.04f, f.y, f.z}, main);
    for (float y : {0.05f, 0.6f, 1.15f, f.y - 0.04f}) Slab(m, {0, y, 0}, {f.x, 0.03f, f.z}, main);
    for (float x : {-0.3f, 0.3f}) m.Append(Primitives::Sphere(0.1f), At({x, 0.73f, 0}), second);
  } else if (model == "plant") {
    m.Append(Primitives::Cylinder(f.x * 0.35f, 0.4f), At({0, 0.2f, 0}), second);
    m.Append(Primitives::Sphere(f.x * 0.5f),
             At({0, 0.4f + (f.y - 0.4f) * 0.5f, 0}, {}, {1, (f.y - 0.4f) / f.x, 1}), main);
  } else if (model == "decoration") {
    Slab(m, {}, {f.x * 0.8f, f.y * 0.6f, f.z * 0.8f}, second);
    m.Append(Primitives::Sphere(f.x * 0.3f), At({0, f.y * 0.6f + f.x * 0.3f, 0}), main);
  } else if (model == "fitting_room") {
    Slab(m, {0, 0, -f.z * 0.5f + 0.03f}, {f.x, f.y, 0.06f}, main);
    for (float side : {-1.0f, 1.0f}) Slab(m, {side * (f.x * 0.5f - 0.03f), 0, 0}, {0.06f, f.y, f.z}, main);
    Slab(m, {0, f.y - 0.04f, 0}, {f.x, 0.04f, f.z}, main);
  } else if (model == "mannequin") {
    Mannequin(m, e.gender == game::Gender::Male, main, second);
  } else {  // shoe_stall: shelves slanting to the front, each with a lip the pairs rest against
    Slab(m, {0, 0, -f.z * 0.5f + 0.02f}, {f.x, f.y, 0.04f}, main);
    for (const RackLayout& rack : s.racks) {
      const Vec3 pivot{0, rack.points.front().y, 0};
      const Mat4 shelf = At(pivot, {rack.tilt, 0, 0});
      m.Append(Primitives::Box({f.x, 0.02f, f.z}), shelf * At({0, -0.01f, 0}), second);
      m.Append(Primitives::Box({f.x, 0.035f, 0.015f}), shelf * At({0, 0.0075f, f.z * 0.5f - 0.0075f}), main);
    }
  }
  m.RecalculateBounds();
  return m;
}

}  // namespace

std::shared_ptr<const Mesh> StandMesh(const FurnitureEntry& furniture, const StandLayout& layout) {
  static std::map<game::ClotheDataType, std::shared_ptr<const Mesh>> cache;
  auto it = cache.find(furniture.type);
  if (it != cache.end()) return it->second;
  return cache.emplace(furniture.type, std::make_shared<const Mesh>(Build(furniture, layout))).first->second;
}

}  // namespace content
