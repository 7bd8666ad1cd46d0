// The fixtures of the shop's buying side: the laptop on its desk and the growth sign, aimed at
// and tapped like every other item, and the expansion of the floor behind the back wall.
#include <string>

#include "content/layout/ShopLayout.h"
#include "content/purchasing/PurchasingTemplates.h"
#include "content/stock/StockParts.h"
#include "content/templates/Geometry.h"
#include "content/templates/Markers.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/premises/ShopScreenItem.h"
#include "game/premises/StoreExpansionController.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

GameObject* Find(GameObject& root, const std::string& path) {
  engine::Transform* t = root.transform().Find(path);
  if (!t) engine::Log::Error("The shop has no \"{}\": its buying side is incomplete", path);
  return t ? &t->gameObject() : nullptr;
}

// Aimed at through its collider on the interactable layer; tapped on its target.
void MakeUsable(GameObject& object, game::ShopScreenItem& item, Vec3 center, Vec3 size) {
  object.layer = engine::Layers::NameToLayer("Interactable");
  auto* collider = object.AddComponent<engine::BoxCollider>();
  collider->SetCenter(center);
  collider->SetSize(size);
  item.highlighter = AddOutline(object);
  item.touchInputObject = &AddTapTarget(object, item, center, size + Vec3{0.1f, 0.1f, 0.1f});
}

void BuildLaptop(GameObject& laptop) {
  AddBox(laptop, "Screen", {0, 0.02f, 0.11f}, {0.35f, 0.24f, 0.02f}, Color::Hex(0x263238));
  AddBox(laptop, "Display", {0, 0.04f, 0.1f}, {0.31f, 0.19f, 0.005f}, Color::Hex(0x4FC3F7));
  auto* item = laptop.AddComponent<game::LaptopItem>();
  item->infoName = "Laptop";
  item->instruction = "Tap to order stock and furniture";
  MakeUsable(laptop, *item, {0, 0.12f, 0.02f}, {0.4f, 0.26f, 0.3f});
  AddTutorialMarker(*item, 0.6f);
}

void BuildGrowthSign(GameObject& sign) {
  auto* item = sign.AddComponent<game::GrowthSignItem>();
  item->infoName = "Grow your shop";
  item->instruction = "Tap to buy licences, sections and services";
  MakeUsable(sign, *item, {0, 1.45f, 0}, {0.8f, 0.5f, 0.1f});
}

void BuildExpansion(GameObject& environment, GameObject& wall) {
  auto* expansion = wall.transform().parent()->gameObject().AddComponent<game::StoreExpansionController>();
  expansion->Wall = &wall;
  expansion->Collider = &wall;  // the wall's model and its blocking volume are one object
  expansion->Offset_Z = Shop().sectionStep;
  if (GameObject* lights = Find(environment, "Lights"))
    for (int i = 0; i < lights->transform().childCount(); ++i) {
      GameObject& lamp = lights->transform().GetChild(i)->gameObject();
      if (lamp.name.starts_with(kCeilingLampPrefix)) expansion->lamps.emplace_back(&lamp);
    }
}

}  // namespace

void BuildShopFixtures(GameObject& environment) {
  if (GameObject* laptop = Find(environment, "Laptop")) BuildLaptop(*laptop);
  if (GameObject* sign = Find(environment, "GrowthSign")) BuildGrowthSign(*sign);
  if (GameObject* wall = Find(environment, "BackWallRoot/BackWall")) BuildExpansion(environment, *wall);
}

}  // namespace content
