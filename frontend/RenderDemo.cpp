/*
 * Fills a World with a static scene whose floor and walls are sized from the number of rack rows.
 * Meshes are built first and then shared by pointer among the objects that use them, while Place
 * gives each object its own material and position. Shirts, labels and prices are children of their
 * rack or label and use its local coordinates; stock boxes, walls and the mannequin are placed in
 * world coordinates. RegisterRenderDemo wraps the build in a function for the scene manager.
 */
#include "frontend/RenderDemo.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Highlight.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/WorldText.h"

namespace frontend {

using engine::Color;
using engine::Mat4;
using engine::Material;
using engine::Mesh;
using engine::Primitives;
using engine::Quat;
using engine::Vec3;

namespace {

using MeshPtr = std::shared_ptr<const Mesh>;

// Position and rotation are local to `parent`; without a parent they are world values. The mesh is
// shared, and the colour belongs to this object's material.
engine::GameObject* Place(engine::World& world, const char* name, const MeshPtr& mesh, Color color,
                          Vec3 position, engine::Transform* parent = nullptr,
                          Quat rotation = Quat::Identity()) {
  engine::GameObject* go = world.CreateObject(name, parent);
  go->transform().SetLocalPosition(position);
  go->transform().SetLocalRotation(rotation);
  go->AddComponent<engine::MeshRenderer>(mesh, Material{color, nullptr, Color::Black()});
  return go;
}

// Merges all parts into one mesh, so a rack is a single object. The origin lies on the floor under
// the middle of the rack, which lets the caller place it at height 0.
MeshPtr RackMesh() {
  Mesh m;
  const Color metal = Color::Hex(0x9AA3AD);
  m.Append(Primitives::Box({1.6f, 0.06f, 0.5f}), Mat4::TRS({0, 0.03f, 0}, {}, {1, 1, 1}),
           Color::Hex(0x5B4636));
  for (float x : {-0.75f, 0.75f})
    m.Append(Primitives::Cylinder(0.025f, 1.5f, 10), Mat4::TRS({x, 0.78f, 0}, {}, {1, 1, 1}), metal);
  // A quarter turn about z lays the upright cylinder along x. Its length of 1.5 spans the posts at
  // -0.75 and 0.75.
  m.Append(Primitives::Cylinder(0.02f, 1.5f, 10), Mat4::TRS({0, 1.5f, 0}, Quat::Euler(0, 0, 90), {1, 1, 1}),
           metal);
  // The shelf's top is at 0.75 + 0.015 = 0.765. The lower shirts in BuildRenderDemo are centred at
  // 0.79 with half a thickness of 0.025, so they rest exactly on it; move one and the other must
  // follow.
  m.Append(Primitives::Box({1.5f, 0.03f, 0.45f}), Mat4::TRS({0, 0.75f, 0}, {}, {1, 1, 1}),
           Color::Hex(0xC9B79C));
  return std::make_shared<const Mesh>(std::move(m));
}

// Stands on its origin like the rack: the foot disc is 0.04 high and centred at 0.02. The body is
// squeezed to 0.7 in z so that it is wider than it is deep.
MeshPtr MannequinMesh() {
  Mesh m;
  m.Append(Primitives::Capsule(0.22f, 1.1f, 14, 4), Mat4::TRS({0, 0.95f, 0}, {}, {1, 1, 0.7f}));
  m.Append(Primitives::Sphere(0.13f, 14, 10), Mat4::TRS({0, 1.65f, 0}, {}, {1, 1, 1}));
  m.Append(Primitives::Cylinder(0.03f, 0.4f, 8), Mat4::TRS({0, 0.2f, 0}, {}, {1, 1, 1}),
           Color::Hex(0x333333));
  m.Append(Primitives::Cylinder(0.25f, 0.04f, 16), Mat4::TRS({0, 0.02f, 0}, {}, {1, 1, 1}),
           Color::Hex(0x333333));
  return std::make_shared<const Mesh>(std::move(m));
}

}  // namespace

void BuildRenderDemo(engine::World& world, int racks) {
  static const Color kShirtColours[] = {Color::Hex(0xD9534F), Color::Hex(0x5BC0DE), Color::Hex(0xF0AD4E),
                                        Color::Hex(0x5CB85C), Color::Hex(0x6F5499), Color::Hex(0xEEEEEE)};
  // Rounds up to whole rows of six: 6 racks give 11 / 6 = 1 row, 7 give 12 / 6 = 2, and 0 give
  // none.
  const int rows = (racks + 5) / 6;
  // Grows by the same 2.2 as the row spacing below, so the back wall stays 5.2 behind the last
  // row: one row stands at z 1 and the wall at 6.2.
  const float depth = 4.0f + 2.2f * static_cast<float>(rows);

  engine::GameObject* cameraObject = world.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetPosition({0, 1.7f, -4.5f});
  cameraObject->transform().SetRotation(Quat::Euler(14, 0, 0));
  cameraObject->AddComponent<engine::Camera>()->fieldOfView = 60;

  engine::GameObject* sun = world.CreateObject("Sun");
  sun->transform().SetRotation(Quat::Euler(50, -35, 0));
  sun->AddComponent<engine::Light>()->intensity = 0.9f;

  const MeshPtr floor = std::make_shared<const Mesh>(Primitives::Plane(14, depth + 6));
  // Length depth + 6 around depth / 2 - 3 runs from z -6, behind the camera at -4.5, to the back
  // wall at `depth`. The side walls use the same centre and length.
  Place(world, "Floor", floor, Color::Hex(0xB9AE9C), {0, 0, depth * 0.5f - 3});
  const MeshPtr wall = std::make_shared<const Mesh>(Primitives::Box({14, 3.5f, 0.2f}));
  Place(world, "BackWall", wall, Color::Hex(0xE8E1D3), {0, 1.75f, depth});
  const MeshPtr sideWall = std::make_shared<const Mesh>(Primitives::Box({0.2f, 3.5f, depth + 6}));
  Place(world, "LeftWall", sideWall, Color::Hex(0xDDD5C4), {-7, 1.75f, depth * 0.5f - 3});
  Place(world, "RightWall", sideWall, Color::Hex(0xDDD5C4), {7, 1.75f, depth * 0.5f - 3});

  const MeshPtr rack = RackMesh();
  const MeshPtr shirt = std::make_shared<const Mesh>(Primitives::Box({0.22f, 0.05f, 0.3f}));
  const MeshPtr label = std::make_shared<const Mesh>(Primitives::Box({0.3f, 0.16f, 0.02f}));
  const MeshPtr box = std::make_shared<const Mesh>(Primitives::Box({0.5f, 0.4f, 0.5f}));
  for (int i = 0; i < racks; ++i) {
    // Six columns, 2 apart, from x -5 to 5, then the next row. Rack 7 is in column 1 of row 1, at
    // x -3 and z 3.2.
    const float x = -5.0f + 2.0f * static_cast<float>(i % 6);
    const float z = 1.0f + 2.2f * static_cast<float>(i / 6);
    engine::GameObject* r = Place(world, "Rack", rack, Color::White(), {x, 0, z});
    for (int s = 0; s < 12; ++s) {
      // Two layers of six across the shelf, from -0.6 to 0.6. Layers are 0.055 apart and a shirt
      // is 0.05 thick, which leaves a thin gap. Shirt 7 lies at x -0.36 and y 0.845.
      const float sx = -0.6f + 0.24f * static_cast<float>(s % 6);
      const float sy = 0.79f + 0.055f * static_cast<float>(s / 6);
      // Each layer has one colour, and the upper layer takes the next in the table. The modulo
      // wraps it: rack 5 uses colours 5 and 0.
      Place(world, "Shirt", shirt, kShirtColours[(i + s / 6) % 6], {sx, sy, 0}, &r->transform());
    }
    engine::GameObject* l =
        Place(world, "PriceLabel", label, Color::Hex(0xFFFFFF), {0, 0.45f, -0.26f}, &r->transform());
    // Prices rise with the rack number: rack 0 shows 9.50 and rack 3 shows 13.25.
    auto* price = world.CreateObject("Price", &l->transform())
                      ->AddComponent<engine::WorldText>(fmt::format("{:.2f}", 9.5 + i * 1.25));
    // The label is 0.02 thick, so its front face is at -0.01. The text sits 0.001 in front of it,
    // on the camera's side, so the two surfaces do not fight for the same depth.
    price->transform().SetLocalPosition({0, 0, -0.011f});
    price->size = 0.09f;
    price->color = Color::Hex(0x202020);
    engine::GameObject* b = Place(world, "StockBox", box, Color::Hex(0xC49A6C), {x + 0.8f, 0.2f, z - 0.9f});
    // With fewer than two racks no box is highlighted.
    if (i == 1) b->AddComponent<engine::Highlight>();
  }

  Place(world, "Mannequin", MannequinMesh(), Color::Hex(0xF2E6D8), {3.2f, 0, -1.2f}, nullptr,
        Quat::Euler(0, 200, 0));
  engine::GameObject* sign =
      Place(world, "Sign", std::make_shared<const Mesh>(Primitives::Box({2.4f, 0.6f, 0.05f})),
            Color::Hex(0x2F4F6F), {0, 2.6f, 3.0f});
  auto* title =
      world.CreateObject("Title", &sign->transform())->AddComponent<engine::WorldText>("男衬衫 Shirts");
  title->transform().SetLocalPosition({0, 0, -0.03f});
  title->size = 0.3f;
  auto* bubble = world.CreateObject("Bubble")->AddComponent<engine::WorldText>("金额输入错误！");
  bubble->transform().SetPosition({-2.2f, 1.9f, -1.0f});
  bubble->facing = engine::WorldText::Facing::Camera;
  bubble->size = 0.16f;
  bubble->color = Color::Hex(0x222222);
  bubble->background = Color{1, 1, 1, 0.9f};
}

void RegisterRenderDemo(int racks) {
  // The count is captured by value, because the function can be called after RegisterRenderDemo
  // has returned.
  engine::SceneManager::Register(kRenderDemoScene,
                                 [racks](engine::World& world) { BuildRenderDemo(world, racks); });
}

}  // namespace frontend
