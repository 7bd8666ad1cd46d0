// The delivery boxes (garments and shoes) and the furniture box: a cardboard body with lid flaps
// that open and close, the points inside, physics and the pick-up part.
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "content/layout/BoxLayout.h"
#include "content/models/Shapes.h"
#include "content/stock/StockParts.h"
#include "content/stock/StockTemplates.h"
#include "content/templates/Geometry.h"
#include "content/templates/Markers.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/player/PickableItem.h"
#include "game/premises/OpenCloseAnimation.h"
#include "game/stock/Box.h"
#include "game/stock/ClothBox.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/FurnitureBox.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Primitives;
using engine::Vec3;

namespace {

constexpr float kWall = 0.015f;
constexpr float kLidOpenAngle = 120;
constexpr float kLidTime = 0.35f;

GameObject& Child(GameObject& parent, std::string name, Vec3 position = {}) {
  GameObject* child = engine::World::Current().CreateObject(std::move(name), &parent.transform());
  child->transform().SetLocalPosition(position);
  return *child;
}

constexpr float kTapeWidth = 0.05f, kTapeDown = 0.08f, kLift = 0.002f;
const Color kTape = Color::Hex(0xD8B779);
const Color kLabel = Color::Hex(0xF4F1EA);
const Color kPrint = Color::Hex(0x3A3A3A);

// One mesh per kind of box, shared by every box of it (so all of them draw together).
std::shared_ptr<const Mesh> Shared(Mesh m) {
  m.RecalculateBounds();
  return std::make_shared<const Mesh>(std::move(m));
}

// A box without its top, standing on its origin, with the ends of the tape over its lid running
// down its two ends (along z) and a shipping label on its front: an address block and a barcode.
Mesh OpenBox(Vec3 s, Color color) {
  Mesh m;
  m.Append(Primitives::Box({s.x, kWall, s.z}), At({0, kWall * 0.5f, 0}), color);
  for (float side : {-1.0f, 1.0f}) {
    m.Append(Primitives::Box({kWall, s.y, s.z}), At({side * (s.x - kWall) * 0.5f, s.y * 0.5f, 0}), color);
    m.Append(Primitives::Box({s.x, s.y, kWall}), At({0, s.y * 0.5f, side * (s.z - kWall) * 0.5f}), color);
    m.Append(Primitives::Box({kTapeWidth, kTapeDown, kLift}),
             At({0, s.y - kTapeDown * 0.5f, side * (s.z * 0.5f + kLift * 0.5f)}), kTape);
  }
  const float front = s.z * 0.5f + kLift, labelW = std::min(0.16f, s.x * 0.4f), labelH = std::min(0.1f, s.y * 0.45f);
  const Vec3 label{std::max(s.x * 0.25f, kTapeWidth * 0.5f + labelW * 0.5f + 0.02f), s.y * 0.42f, front};
  m.Append(Primitives::Box({labelW, labelH, kLift}), At(label), kLabel);
  for (int line = 0; line < 3; ++line)  // the address
    m.Append(Primitives::Box({labelW * (line == 0 ? 0.7f : 0.5f), labelH * 0.07f, kLift}),
             At({label.x - labelW * (line == 0 ? 0.1f : 0.2f), label.y + labelH * (0.3f - 0.15f * line),
                 front + kLift}),
             kPrint);
  for (int bar = 0; bar < 9; ++bar)  // the barcode
    m.Append(Primitives::Box({labelW * (bar % 3 == 0 ? 0.05f : 0.025f), labelH * 0.3f, kLift}),
             At({label.x - labelW * 0.35f + labelW * 0.08f * static_cast<float>(bar), label.y - labelH * 0.22f,
                 front + kLift}),
             kPrint);
  return m;
}

// A flap of the lid with a strip of tape along z at `tapeX` (the flap's own x).
Mesh Flap(Vec3 size, Vec3 offset, Color color, float tapeX, float tapeWidth) {
  Mesh m;
  m.Append(Primitives::Box(size), At(offset), color);
  m.Append(Primitives::Box({tapeWidth, kLift, size.z}), At({tapeX, offset.y + size.y * 0.5f + kLift * 0.5f, offset.z}),
           kTape);
  return m;
}

struct Hinge {
  std::string name;
  Vec3 openEuler;
};

engine::ClipRef LidClip(const char* name, const std::vector<Hinge>& hinges, bool opening) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = kLidTime;
  for (const Hinge& hinge : hinges) {
    engine::TransformTrack track;
    track.path = "Model/" + hinge.name;
    track.property = engine::TransformTrack::Property::Rotation;
    track.keys = {{0, opening ? Vec3{} : hinge.openEuler}, {kLidTime, opening ? hinge.openEuler : Vec3{}}};
    clip->tracks.push_back(std::move(track));
  }
  return clip;
}

void AddLid(GameObject& root, const std::vector<Hinge>& hinges) {
  auto* player = root.AddComponent<engine::ClipPlayer>();
  player->AddClip(LidClip(game::OpenCloseAnimation::kOpenClip.data(), hinges, true));
  player->AddClip(LidClip(game::OpenCloseAnimation::kCloseClip.data(), hinges, false));
  root.AddComponent<game::OpenCloseAnimation>()->anim = player;
}

// Body, flaps and points; returns the spawner.
game::ClothSpawner& BuildCarton(GameObject& root, const BoxLayout& layout, Color color, bool oneLid) {
  root.layer = engine::Layers::NameToLayer("Interactable");
  root.AddComponent<engine::Highlight>()->SetEnabled(false);
  root.AddComponent<game::Box>()->boxType = game::BoxType::OpenClose;
  const Vec3 s = layout.size;
  GameObject& model = Child(root, "Model");
  // Built once per kind of box: the template builds every box of a kind alike.
  struct Meshes {
    std::shared_ptr<const Mesh> body, lid, left, right;
  };
  static std::map<const BoxLayout*, Meshes> kinds;
  const Color flapColor = Shade(color, 0.9f);
  Meshes& meshes = kinds[&layout];
  if (!meshes.body) {
    meshes.body = Shared(OpenBox(s, color));
    // The tape runs along the middle of a single lid; on two flaps along the seam where they
    // meet, half of it on each, so that opening the box splits it.
    const float half = kTapeWidth * 0.5f, seam = s.x * 0.5f - half * 0.5f;
    meshes.lid = Shared(Flap({s.x, kWall, s.z}, {0, kWall * 0.5f, s.z * 0.5f}, flapColor, 0, kTapeWidth));
    meshes.left = Shared(Flap({s.x * 0.5f, kWall, s.z}, {s.x * 0.25f, kWall * 0.5f, 0}, flapColor, seam, half));
    meshes.right = Shared(Flap({s.x * 0.5f, kWall, s.z}, {-s.x * 0.25f, kWall * 0.5f, 0}, flapColor, -seam, half));
  }
  model.AddComponent<engine::MeshRenderer>(meshes.body, engine::Material{});
  std::vector<Hinge> hinges;
  if (oneLid) {
    GameObject& lid = Child(model, "Lid", {0, s.y, -s.z * 0.5f});
    lid.AddComponent<engine::MeshRenderer>(meshes.lid, engine::Material{});
    hinges.push_back({"Lid", {-kLidOpenAngle, 0, 0}});
  } else {
    for (float side : {-1.0f, 1.0f}) {
      const std::string name = side < 0 ? "LidLeft" : "LidRight";
      GameObject& flap = Child(model, name, {side * s.x * 0.5f, s.y, 0});
      flap.AddComponent<engine::MeshRenderer>(side < 0 ? meshes.left : meshes.right, engine::Material{});
      hinges.push_back({name, {0, 0, -side * kLidOpenAngle}});
    }
  }
  AddLid(root, hinges);

  auto* spawner = Child(root, "Spawner").AddComponent<game::ClothSpawner>();
  for (int i = 0; i < layout.PointCount(); ++i)
    spawner->Points.emplace_back(
        &Child(spawner->gameObject(), "Point_" + std::to_string(i), layout.Point(i)));
  return *spawner;
}

PickableShape CartonShape(const BoxLayout& layout, float mass, Vec3 inHand) {
  PickableShape shape;
  shape.colliderCenter = {0, layout.size.y * 0.5f, 0};
  shape.colliderSize = layout.size;
  shape.mass = mass;
  shape.physicsOn = true;  // boxes lie loose in the shop
  shape.inHandPosition = inHand;
  return shape;
}

void BuildDeliveryBox(GameObject& root, const BoxLayout& layout, Color color) {
  // The box's own use (taking items out) comes first: it is what aiming at the box finds.
  auto* box = root.AddComponent<game::ClothBox>();
  box->infoName = "Box";
  box->boxType = game::BoxType::OpenClose;
  box->spawner = &BuildCarton(root, layout, color, false);
  box->highlighter = root.GetComponent<engine::Highlight>();
  box->touchInput = &AddTapTarget(root, *box, {0, layout.size.y * 0.5f, 0}, layout.size * 1.05f);
  MakePickable(root, root.transform().Find("Model")->gameObject(), CartonShape(layout, 3, {0, -0.1f, 0.35f}));
  AddTutorialMarker(*box, layout.size.y + 0.6f);
}

void BuildFurnitureBox(GameObject& root) {
  auto* box = root.AddComponent<game::FurnitureBox>();
  box->boxType = game::BoxType::OpenClose;
  box->spawner = &BuildCarton(root, kFurnitureBox, Color::Hex(0xB08D57), true);
  root.AddComponent<game::FurnitureAppear>()->item = box;
  game::PickableItem& pickable = MakePickable(root, root.transform().Find("Model")->gameObject(),
                                              CartonShape(kFurnitureBox, 8, {0, -0.25f, 0.45f}));
  pickable.infoName = "Furniture";
  AddTutorialMarker(pickable, kFurnitureBox.size.y + 0.6f);
}

}  // namespace

void RegisterBoxes() {
  engine::Resources::Register(
      kGarmentBoxPath, [](GameObject& root) { BuildDeliveryBox(root, kGarmentBox, Color::Hex(0xC8A165)); });
  engine::Resources::Register(
      kShoeBoxPath, [](GameObject& root) { BuildDeliveryBox(root, kShoeBox, Color::Hex(0x9C7A54)); });
  engine::Resources::Register(kFurnitureBoxPath, BuildFurnitureBox);
}

}  // namespace content
