// One template per stand type (67 to 84), built from its layout and catalogue entry: the frame,
// the racks with their points, price labels, shoe displays and mannequin spots, the stand points,
// the colliders customers and the player meet, and the navigation obstacle.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/Content.h"
#include "content/layout/StandLayout.h"
#include "content/models/ContactShadow.h"
#include "content/models/ProductModels.h"
#include "content/stock/StandModels.h"
#include "content/stock/StockParts.h"
#include "content/stock/StockTemplates.h"
#include "content/templates/Markers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/WorldText.h"
#include "game/premises/FittingRoom.h"
#include "game/saving/StorageSavingSystem.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/InfoLabel.h"
#include "game/stock/InfoLabelItem.h"
#include "game/stock/MannequinClothe.h"
#include "game/stock/MannequinSpot.h"
#include "game/stock/ShoeDisplay.h"
#include "game/stock/Storage.h"
#include "game/stock/StorageItem.h"
#include "game/stock/StoragePlaceDetector.h"

namespace content {

using engine::GameObject;
using engine::Vec3;
using game::ClotheWearType;

namespace {

constexpr float kHangingDrop = 0.65f;   // how far garments hang below their point
constexpr float kOpenCurtains = 0.15f;  // share of the opening the curtains cover while open

GameObject& Child(GameObject& parent, std::string name, Vec3 position = {}) {
  GameObject* child = engine::World::Current().CreateObject(std::move(name), &parent.transform());
  child->transform().SetLocalPosition(position);
  return *child;
}

engine::BoxCollider* AddBoxCollider(GameObject& object, Vec3 center, Vec3 size) {
  auto* collider = object.AddComponent<engine::BoxCollider>();
  collider->SetCenter(center);
  collider->SetSize(size);
  return collider;
}

const std::shared_ptr<const engine::Mesh>& LabelBoard() {
  static const auto mesh =
      std::make_shared<const engine::Mesh>(engine::Primitives::Box({0.26f, 0.14f, 0.01f}));
  return mesh;
}

struct Extent {
  Vec3 min, max;
};

// The space a rack's items fill: hanging garments drop below their points, folded piles, shoes
// and mannequin spots sit on or around them.
Extent RackExtent(const RackLayout& rack, bool hanging) {
  Extent e{rack.points.front(), rack.points.front()};
  for (const Vec3& p : rack.points) {
    e.min = {std::min(e.min.x, p.x), std::min(e.min.y, p.y), std::min(e.min.z, p.z)};
    e.max = {std::max(e.max.x, p.x), std::max(e.max.y, p.y), std::max(e.max.z, p.z)};
  }
  const float margin = rack.mannequin ? 0.28f : 0.15f;
  e.min -= Vec3{margin, hanging ? kHangingDrop : 0.02f, margin};
  e.max += Vec3{margin, hanging ? 0.1f : (rack.mannequin ? 0.3f : 0.25f), margin};
  if (rack.mannequin) e.min.y = rack.points.front().y - 0.3f;
  return e;
}

// Faces outward from the stand, so the text reads from where customers stand.
float OutwardYaw(Vec3 p) {
  if (std::abs(p.x) < 1e-4f && std::abs(p.z) < 1e-4f) return 180;
  return std::atan2(-p.x, -p.z) * engine::kRad2Deg;
}

game::InfoLabel* AddLabel(GameObject& rack, Vec3 position) {
  GameObject& object = Child(rack, "PriceLabel", position);
  object.transform().SetLocalEulerAngles({0, OutwardYaw(position), 0});
  object.layer = engine::Layers::NameToLayer("Interactable");
  object.AddComponent<engine::MeshRenderer>(LabelBoard(), engine::Material{});
  auto* label = object.AddComponent<game::InfoLabel>();
  auto* price = Child(object, "Price", {0, 0, -0.01f}).AddComponent<engine::WorldText>();
  price->size = 0.05f;
  price->color = engine::Color::Hex(0x212121);
  label->price = price;
  // The catalogue has no pictures of the products yet, so the label shows the price alone.

  auto* item = object.AddComponent<game::InfoLabelItem>();
  // Deep toward the viewer (local -z), so aiming at the label finds it before the rack behind.
  AddBoxCollider(object, {0, 0, -0.07f}, {0.26f, 0.14f, 0.2f});
  item->highlighter = AddOutline(object);
  item->touchInputObject = &AddTapTarget(object, *item, {0, 0, -0.02f}, {0.28f, 0.16f, 0.05f});
  label->OnPriceLabelInteract = item;
  AddTutorialMarker(*item, 0.3f);
  object.SetActive(false);  // shown while the rack holds a product type
  return label;
}

// The mannequin's own garment models for one spot: every garment of its gender that goes there.
void AddMannequinModels(GameObject& rack, game::MannequinSpot& spot, Vec3 spotPoint) {
  for (const auto& [type, product] : Data().products) {
    if (product.gender != spot.genderType) continue;
    const bool fits = spot.wearType == ClotheWearType::Bottom ? product.wearType == ClotheWearType::Bottom
                                                              : product.wearType == ClotheWearType::Top ||
                                                                    product.wearType == ClotheWearType::Full;
    if (!fits) continue;
    GameObject& model = Child(rack, std::string(game::KeyName(type)), spotPoint + Vec3{0, 0.28f, 0.06f});
    const ProductMeshes& meshes = MeshesFor(product);
    model.AddComponent<engine::MeshRenderer>(meshes.worn, meshes.material);
    model.AddComponent<game::MannequinClothe>()->type = type;
    model.SetActive(false);
    spot.clothes.emplace_back(model.GetComponent<game::MannequinClothe>());
  }
}

game::HangerContainer* AddRack(GameObject& stand, const RackLayout& layout, size_t index,
                               const FurnitureEntry& f) {
  GameObject& object = Child(stand, "Rack_" + std::to_string(index));
  object.layer = engine::Layers::NameToLayer("Interactable");
  auto* rack = object.AddComponent<game::HangerContainer>();
  rack->infoProduct = f.type;
  rack->foldClothe = layout.foldClothe;
  rack->hangYaw = layout.hangYaw;
  rack->highlighter = AddOutline(object);
  for (size_t i = 0; i < layout.points.size(); ++i) {
    GameObject& point = Child(object, "Point_" + std::to_string(i), layout.points[i]);
    point.transform().SetLocalEulerAngles({layout.tilt, 0, 0});
    rack->Points.emplace_back(&point);
  }
  const bool hanging =
      !layout.foldClothe && !layout.mannequin && f.storageType == game::StorageType::ClothStand;
  const Extent e = RackExtent(layout, hanging);
  AddBoxCollider(object, (e.min + e.max) * 0.5f, e.max - e.min);
  if (layout.label) rack->infoLabel = AddLabel(object, *layout.label);
  if (layout.shoeDisplay) {
    GameObject& display = Child(object, "DisplayPoint", *layout.shoeDisplay);
    display.transform().SetLocalEulerAngles({layout.tilt, 0, 0});
    object.AddComponent<game::ShoeDisplay>()->DisplayPoint = &display;
  }
  if (layout.mannequin) {
    auto* spot = object.AddComponent<game::MannequinSpot>();
    spot->wearType = layout.mannequin->wearType;
    spot->genderType = f.gender.value_or(game::Gender::Female);
    AddMannequinModels(object, *spot, layout.points.front());
  }
  return rack;
}

// Height of the stand's own collider: up to where its racks' colliders begin, so that aiming at
// a rack finds the rack and aiming at the base finds the stand.
float BaseHeight(const StandLayout& s, const FurnitureEntry& f) {
  float height = s.footprint.y;
  for (const RackLayout& rack : s.racks) {
    const bool hanging =
        !rack.foldClothe && !rack.mannequin && f.storageType == game::StorageType::ClothStand;
    height = std::min(height, RackExtent(rack, hanging).min.y);
  }
  return std::max(height, 0.2f);
}

// A flat frame around the footprint on the floor, shown while the stand is carried.
GameObject& AddBoundaryLine(GameObject& root, Vec3 footprint) {
  GameObject& line = Child(root, "BoundaryLine");
  const float t = 0.03f, y = 0.01f;
  const Vec3 h = footprint * 0.5f;
  engine::Mesh m;
  for (float side : {-1.0f, 1.0f}) {
    m.Append(engine::Primitives::Box({footprint.x, 0.01f, t}),
             engine::Mat4::TRS({0, y, side * h.z}, {}, {1, 1, 1}));
    m.Append(engine::Primitives::Box({t, 0.01f, footprint.z}),
             engine::Mat4::TRS({side * h.x, y, 0}, {}, {1, 1, 1}));
  }
  m.RecalculateBounds();
  engine::Material material;
  material.baseColor = engine::Color::Hex(0xFFFFFF, 0.8f);
  line.AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(m)), material);
  line.SetActive(false);
  return line;
}

// Pressing and holding picks the stand up; while carried, its footprint tells whether it may be
// put down. The footprint starts a little above the floor, so the floor itself never blocks.
void AddCarrying(GameObject& root, const StandLayout& s) {
  const Vec3 f = s.footprint;
  auto* footprint = AddBoxCollider(root, {0, f.y * 0.5f + 0.05f, 0}, {f.x - 0.04f, f.y - 0.1f, f.z - 0.04f});
  footprint->SetTrigger(true);
  auto* detector = root.AddComponent<game::StoragePlaceDetector>();
  detector->boundaryLine = &AddBoundaryLine(root, f);
  auto* item = root.AddComponent<game::StorageItem>();
  item->infoProduct = s.type;
  item->instruction = "Hold to move";
  item->highlighter = AddOutline(root);
  item->placeDetector = detector;
  item->inPlayerPosition = s.inPlayerPosition;
  item->touchInputObject = &AddHoldTarget(root, *item, {0, f.y * 0.5f, 0}, f + Vec3{0.05f, 0.05f, 0.05f});
  AddTutorialMarker(*item, f.y + 0.5f);
}

// The curtains across the cubicle's front: bunched at the rail's end while open, drawn across the
// opening while shut.
std::shared_ptr<const engine::AnimatorController> CurtainController() {
  static const auto controller = [] {
    using Property = engine::TransformTrack::Property;
    constexpr float kDraw = 0.6f;
    auto clip = [&](const char* name, Vec3 from, Vec3 to) {
      auto c = std::make_shared<engine::AnimationClip>();
      c->name = name;
      c->length = kDraw;
      c->tracks.push_back({"", Property::Scale, {{0, from}, {kDraw, to}}});
      return engine::ClipRef(std::move(c));
    };
    const Vec3 open{kOpenCurtains, 1, 1}, shut{1, 1, 1};
    auto c = std::make_shared<engine::AnimatorController>();
    const int layer = c->AddLayer("Base");
    c->AddState(layer, "Idle");  // the default: the curtains stay as they were built, open
    c->AddState(layer, std::string(game::FittingRoom::kOpenState), clip("CurtainsOpen", shut, open));
    c->AddState(layer, std::string(game::FittingRoom::kCloseState), clip("CurtainsClose", open, shut));
    return std::shared_ptr<const engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

void AddFittingRoom(GameObject& root, const StandLayout& s, const FittingRoomLayout& layout,
                    const FurnitureEntry& f) {
  auto* room = root.AddComponent<game::FittingRoom>();
  room->enterPoint = &Child(root, "EnterPoint", layout.enterPoint);
  room->insidePoint = &Child(root, "InsidePoint", layout.insidePoint);
  GameObject& rail = Child(root, "CurtainRail", {s.footprint.x * 0.5f, 0, s.footprint.z * 0.5f - 0.03f});
  GameObject& curtains = Child(rail, "Curtains");
  curtains.transform().SetLocalScale({kOpenCurtains, 1, 1});
  engine::Mesh cloth;
  // One unit wide, hanging from the rail and ending short of the floor, its left edge at its origin.
  cloth.Append(engine::Primitives::Box({1, 1, 0.02f}), engine::Mat4::TRS({-0.5f, 0.5f, 0}, {}, {1, 1, 1}));
  cloth.RecalculateBounds();
  GameObject& drape = Child(curtains, "Drape", {0, 0.25f, 0});
  drape.transform().SetLocalScale({s.footprint.x, s.footprint.y - 0.35f, 1});
  engine::Material material;
  material.baseColor = f.look.colors.size() > 1 ? f.look.colors[1] : f.look.colors.front();
  drape.AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(cloth)), material);
  auto* animator = curtains.AddComponent<engine::Animator>();
  animator->SetController(CurtainController());
  room->curtainsAnim = animator;
}

void BuildStand(GameObject& root, const StandLayout& s, const FurnitureEntry& f) {
  root.layer = engine::Layers::NameToLayer("Stand");
  auto* storage = root.AddComponent<game::Storage>();
  storage->productType = f.type;
  storage->storageType = f.storageType;
  storage->interactableToWorker = s.interactableToWorker;
  storage->storageSaving = root.AddComponent<game::StorageSavingSystem>();
  storage->storageSaving->storageSaving = storage;

  Child(root, "Model").AddComponent<engine::MeshRenderer>(StandMesh(f, s), engine::Material{});
  const float base = BaseHeight(s, f);
  AddBoxCollider(root, {0, base * 0.5f, 0}, {s.footprint.x, base, s.footprint.z});
  auto* obstacle = root.AddComponent<engine::NavMeshObstacle>();
  obstacle->center = {0, s.footprint.y * 0.5f, 0};
  obstacle->size = s.footprint;

  AddCarrying(root, s);
  if (s.fittingRoom) AddFittingRoom(root, s, *s.fittingRoom, f);
  for (size_t i = 0; i < s.standPoints.size(); ++i)
    storage->standPoints.emplace_back(&Child(root, "StandPoint_" + std::to_string(i), s.standPoints[i]));
  for (size_t i = 0; i < s.racks.size(); ++i)
    storage->HangerContainers.emplace_back(AddRack(root, s.racks[i], i, f));
  AddContactShadow(root, {s.footprint.x + 0.3f, s.footprint.z + 0.3f}, 0.35f);
}

}  // namespace

std::string FurnitureTemplatePath(game::ClotheDataType type) {
  return std::string(kFurnitureFolder) + std::string(game::KeyName(type));
}

void RegisterStands() {
  for (const StandLayout& layout : AllStandLayouts()) {
    const FurnitureEntry* furniture = Data().Furniture(layout.type);
    if (!furniture) {
      engine::Log::Error("No catalogue entry for stand type {}; it has no template",
                         static_cast<int>(layout.type));
      continue;
    }
    engine::Resources::Register(
        FurnitureTemplatePath(layout.type),
        [&layout, entry = *furniture](GameObject& root) { BuildStand(root, layout, entry); });
  }
}

}  // namespace content
