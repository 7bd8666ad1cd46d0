#include "content/models/ShopFinish.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/models/Shapes.h"
#include "content/templates/Geometry.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/Primitives.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kPlankWidth = 0.2f, kPlankLength = 2.1f;
constexpr float kPlankLift = 0.003f;  // over the floor's own top, under contact shadows and dirt
const Color kFrame = Color::Hex(0xF8F5EF);
const Color kFrameOutside = Color::Hex(0x3B4A54);
const Color kCornice = Color::Hex(0xEDE3D3);

unsigned Hash(unsigned a, unsigned b) {
  unsigned h = a * 73856093u ^ b * 19349663u;
  h ^= h >> 13;
  return h * 0x5bd1e995u;
}
float Unit(unsigned h) { return static_cast<float>(h % 1024u) / 1023.0f; }

// Wood along a plank (rows run along its length): fine streaks of darker grain that wander a
// little, and darker edges where planks meet.
std::shared_ptr<const engine::Picture> PlankGrain() {
  constexpr int kWidth = 32, kLength = 256;
  engine::Picture p;
  p.width = kWidth;
  p.height = kLength;
  p.rgba.resize(static_cast<size_t>(kWidth) * kLength * 4);
  for (int y = 0; y < kLength; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const float across = (static_cast<float>(x) + 0.5f) / kWidth, along = (static_cast<float>(y) + 0.5f) / kLength;
      const float wander = 0.04f * std::sin(along * 9.0f) + 0.02f * std::sin(along * 23.0f + 1.3f);
      const float streak = 0.5f + 0.5f * std::sin((across + wander) * 38.0f + 2.0f * std::sin(across * 7.0f));
      float shade = 0.93f + 0.07f * streak * streak;
      shade -= 0.05f * Unit(Hash(static_cast<unsigned>(x), static_cast<unsigned>(y)));  // fibres
      if (x == 0 || x == kWidth - 1 || y < 2 || y >= kLength - 2) shade *= 0.62f;        // the seams
      std::uint8_t* px = &p.rgba[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4];
      px[0] = px[1] = px[2] = static_cast<std::uint8_t>(std::clamp(shade, 0.0f, 1.0f) * 255);
      px[3] = 255;
    }
  return std::make_shared<const engine::Picture>(std::move(p));
}

// Planks running along z over the block's top, rows staggered, each a shade of its own.
engine::Mesh Planks(const Block& floor) {
  engine::Mesh m;
  const Vec3 min = floor.center - floor.size * 0.5f, max = floor.center + floor.size * 0.5f;
  const engine::Mesh plank = engine::Primitives::Plane(1, 1);
  const int rows = static_cast<int>(std::ceil(floor.size.x / kPlankWidth));
  for (int r = 0; r < rows; ++r) {
    const float x0 = min.x + kPlankWidth * static_cast<float>(r), x1 = std::min(max.x, x0 + kPlankWidth);
    float z = min.z - kPlankLength * Unit(Hash(static_cast<unsigned>(r), 7u));
    for (int i = 0; z < max.z; ++i, z += kPlankLength) {
      const float z0 = std::max(min.z, z), z1 = std::min(max.z, z + kPlankLength);
      const float shade = 0.86f + 0.2f * Unit(Hash(static_cast<unsigned>(r), static_cast<unsigned>(i) + 11u));
      m.Append(plank, At({(x0 + x1) * 0.5f, max.y + kPlankLift, (z0 + z1) * 0.5f}, {}, {x1 - x0, 1, z1 - z0}),
               Color{shade, shade * 0.98f, shade * 0.95f, 1});
    }
  }
  m.RecalculateBounds();
  return m;
}

void AddPlanks(GameObject& parent, const Block& floor) {
  GameObject* object = engine::World::Current().CreateObject(floor.name + "Planks", &parent.transform());
  engine::Material material;
  material.baseColor = floor.color;
  static const auto grain = PlankGrain();
  material.picture = grain;
  object->AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(Planks(floor)), material)
      ->castShadows = false;
}

// A frame round a window pane on both faces of its wall: head, jambs and a deeper sill, white
// inside and dark outside as a shop front's are; `inside` is the sign of z facing into the shop.
void FramePane(GameObject& parent, const Block& pane, float wallThickness, float inside) {
  const Vec3 c = pane.center, s = pane.size;
  constexpr float kBar = 0.07f, kDepth = 0.03f;
  for (float face : {-1.0f, 1.0f}) {
    const Color color = face == inside ? kFrame : kFrameOutside;
    const float z = c.z + face * (wallThickness * 0.5f + kDepth * 0.5f);
    const float bottom = c.y - s.y * 0.5f, top = c.y + s.y * 0.5f;
    AddBox(parent, "Head", {c.x, top - kBar * 0.5f, z}, {s.x + kBar * 2, kBar, kDepth}, color);
    AddBox(parent, "Sill", {c.x, bottom - kBar * 0.5f, c.z + face * (wallThickness * 0.5f + 0.04f)},
           {s.x + kBar * 3, kBar * 0.6f, 0.08f}, color);
    for (float side : {-1.0f, 1.0f})
      AddBox(parent, "Jamb", {c.x + side * (s.x * 0.5f + kBar * 0.5f), bottom, z}, {kBar, s.y, kDepth}, color);
    AddBox(parent, "Mullion", {c.x, bottom, z}, {kBar * 0.6f, s.y, kDepth * 0.6f}, color);
  }
}

// A frame round the entrance, on both faces of the front wall.
void FrameDoorway(GameObject& parent, const ShopLayout& shop, float wallThickness) {
  float left = 1e9f, right = -1e9f, height = 0;
  for (const DoorLayout& door : shop.doors) {
    const float a = door.hinge.position.x, b = a + door.width;
    left = std::min({left, a, b});
    right = std::max({right, a, b});
    height = std::max(height, door.height);
  }
  if (shop.doors.empty()) return;
  const float z = shop.doors.front().hinge.position.z;
  constexpr float kBar = 0.09f, kDepth = 0.04f;
  for (float face : {-1.0f, 1.0f}) {
    const float fz = z + face * (wallThickness * 0.5f + kDepth * 0.5f);
    const Color color = face > 0 ? kFrame : kFrameOutside;
    AddBox(parent, "DoorHead", {(left + right) * 0.5f, height, fz}, {right - left + kBar * 2, kBar, kDepth}, color);
    for (float x : {left - kBar * 0.5f, right + kBar * 0.5f})
      AddBox(parent, "DoorJamb", {x, 0, fz}, {kBar, height + kBar, kDepth}, color);
  }
}

// The shop front of a building's ground floor across the street (its front faces +z): a fascia
// with its sign, a door, glazing bars and, on every other one, a striped awning.
void DressShopfront(GameObject& parent, const Block& front, int index) {
  static const Color kFascia[] = {Color::Hex(0x264653), Color::Hex(0x9B2226), Color::Hex(0x3D405B),
                                  Color::Hex(0x6A4C93), Color::Hex(0x2A9D8F), Color::Hex(0x7F5539)};
  const Color fascia = kFascia[static_cast<size_t>(index) % std::size(kFascia)];
  const Vec3 c = front.center, s = front.size;
  const float face = c.z + s.z * 0.5f, bottom = c.y - s.y * 0.5f, top = c.y + s.y * 0.5f;
  const float left = c.x - s.x * 0.5f, right = c.x + s.x * 0.5f;
  AddBox(parent, "Fascia", {c.x, top, face + 0.05f}, {s.x + 0.3f, 0.55f, 0.1f}, fascia);
  AddBox(parent, "Sign", {c.x, top + 0.14f, face + 0.11f}, {std::min(3.0f, s.x * 0.6f), 0.26f, 0.02f},
         Shade(fascia, 2.6f));
  AddBox(parent, "Stall", {c.x, bottom - 0.3f, face + 0.05f}, {s.x + 0.3f, 0.3f + 0.35f, 0.1f}, Shade(fascia, 0.7f));
  const float doorX = left + std::min(1.6f, s.x * 0.3f);
  AddBox(parent, "Door", {doorX, 0, face + 0.115f}, {1.0f, std::min(2.3f, top), 0.03f}, Shade(fascia, 0.8f));
  for (float x = doorX + 0.5f + 1.3f; x < right - 0.4f; x += 1.3f)
    AddBox(parent, "GlazingBar", {x, bottom, face + 0.01f}, {0.06f, s.y, 0.03f}, fascia);
  AddBox(parent, "Transom", {(doorX + 0.5f + right) * 0.5f, top - 0.5f, face + 0.01f},
         {right - doorX - 0.5f, 0.05f, 0.03f}, fascia);
  if (index % 2 == 1) return;
  bool dark = true;
  for (float x = left; x < right - 0.01f; x += 0.5f, dark = !dark)
    AddBox(parent, "Awning", {std::min(x + 0.25f, right - 0.25f), top - 0.1f, face + 0.55f}, {0.5f, 0.1f, 1.0f},
           dark ? fascia : Color::Hex(0xF6EFE3));
}

}  // namespace

void AddShopFinish(GameObject& building, const ShopLayout& shop) {
  GameObject* finish = engine::World::Current().CreateObject("Finish", &building.transform());
  float wallThickness = 0.2f;
  for (const Block& block : shop.blocks)
    if (block.kind == BlockKind::Wall) wallThickness = std::min({block.size.x, block.size.z, 0.5f});
  for (const Block& block : shop.blocks) {
    if (block.name == "SalesFloor") AddPlanks(*finish, block);
    // Panes in the front wall (along x): the shop lies toward +z.
    if (block.kind == BlockKind::Glass && block.size.x > block.size.z) FramePane(*finish, block, wallThickness, 1);
    // A cornice where each full-height wall meets the ceiling, on both faces.
    if (block.kind == BlockKind::Wall && block.size.y > 3) {
      const bool alongX = block.size.x > block.size.z;
      const Vec3 size = alongX ? Vec3{block.size.x, 0.1f, block.size.z + 0.12f}
                               : Vec3{block.size.x + 0.12f, 0.1f, block.size.z};
      AddBox(*finish, "Cornice", {block.center.x, block.center.y + block.size.y * 0.5f - 0.1f, block.center.z},
             size, kCornice);
    }
  }
  FrameDoorway(*finish, shop, wallThickness);
  int index = 0;
  for (const Block& block : shop.scenery)
    if (block.name.ends_with("_Shopfront")) DressShopfront(*finish, block, index++);
}

}  // namespace content
