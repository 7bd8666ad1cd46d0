// The stock parts of the shop environment: the item spawner with every product, box and stand
// template, the delivery truck and its drive, the stand list, the store room's shelves and stock
// boxes, and the starting rack of a new shop.
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/audio/SoundBank.h"
#include "content/layout/ShopLayout.h"
#include "content/stock/StockParts.h"
#include "content/stock/StockTemplates.h"
#include "content/templates/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/WorldText.h"
#include "game/customers/CustomersManager.h"
#include "game/purchasing/TruckDelivery.h"
#include "game/saving/BoxSavingSystem.h"
#include "game/saving/ClotheSavingSystem.h"
#include "game/saving/DeliverySavingSystem.h"
#include "game/saving/FurnitureSavingSystem.h"
#include "game/saving/TradeSaving.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/StockBox.h"
#include "game/stock/StockItem.h"
#include "game/stock/StockItemStack.h"
#include "game/stock/StockingShelf.h"
#include "game/stock/StoreRoomController.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

constexpr Vec3 kStockBoxSize{0.45f, 0.32f, 0.4f};

GameObject& Named(GameObject& environment, const std::string& path) {
  engine::Transform* found = environment.transform().Find(path);
  if (!found) {
    // The environment's own builder makes these points; a missing one is a build fault.
    engine::Log::Error("The shop has no \"{}\"; stock parts are put at its root", path);
    return environment;
  }
  return found->gameObject();
}

GameObject& Child(GameObject& parent, std::string name, Vec3 position = {}) {
  GameObject* child = engine::World::Current().CreateObject(std::move(name), &parent.transform());
  child->transform().SetLocalPosition(position);
  return *child;
}

game::ItemSpawner& AddSpawner(GameObject& environment, game::TruckDelivery& truck) {
  GameObject& object = Child(Named(environment, "Managers"), "ItemSpawner");
  auto* spawner = object.AddComponent<game::ItemSpawner>();
  spawner->AllItemData.PickableItemBox = engine::Resources::Load(kGarmentBoxPath);
  spawner->AllItemData.ShoeBox = engine::Resources::Load(kShoeBoxPath);
  for (const auto& [type, product] : Data().products)
    spawner->AllItemData.AddProduct(engine::Resources::Load(ProductTemplatePath(type)));
  for (const auto& [type, furniture] : Data().furniture)
    if (const engine::Template* stand = engine::Resources::Load(FurnitureTemplatePath(type)))
      spawner->AllFurnitureData.push_back({type, stand});
  spawner->furnitureBox = engine::Resources::Load(kFurnitureBoxPath);
  spawner->storageParent = &Named(environment, "StandsContainer");
  spawner->boxesParent = &Named(environment, "Boxes");
  spawner->clotheDataParent = &Named(environment, "LooseItems");
  spawner->truck = &truck;
  return *spawner;
}

// The truck stands parked at the shop; "Deliver" is the unloading, which puts the boxes down at
// its unloading moment. The truck does not drive: its body is part of the baked navigation mesh,
// and moving it would re-bake the street every frame of the drive.
std::shared_ptr<const engine::AnimatorController> TruckController(const TruckLayout& t) {
  auto deliver = std::make_shared<engine::AnimationClip>();
  deliver->name = "TruckDeliver";
  deliver->length = t.deliverLength;
  deliver->events.push_back({t.unloadAt, std::string(game::TruckDelivery::kUnloadEvent)});
  auto controller = std::make_shared<engine::AnimatorController>();
  const int layer = controller->AddLayer("Base");
  controller->AddState(layer, "Idle");
  controller->AddState(layer, std::string(game::TruckDelivery::kDeliverState), deliver);
  controller->AddTransition(layer, game::TruckDelivery::kDeliverState, "Idle", {}, true, 1);
  return controller;
}

game::TruckDelivery& AddTruck(GameObject& environment) {
  GameObject& object = Named(environment, "Truck");
  object.AddComponent<engine::Animator>()->SetController(TruckController(Shop().truck));
  auto* truck = object.AddComponent<game::TruckDelivery>();
  truck->boxPoint = &Named(environment, "TruckBoxPoint");
  truck->arriveSound = engine::AudioClips::Find(kTruckSound);
  return *truck;
}

std::shared_ptr<const engine::Mesh> Crate() {
  static const auto mesh = [] {
    engine::Mesh m;
    const Vec3 s = kStockBoxSize;
    const Color cardboard = Color::Hex(0xC8A165);
    m.Append(engine::Primitives::Box({s.x, 0.02f, s.z}), engine::Mat4::TRS({0, 0.01f, 0}, {}, {1, 1, 1}),
             cardboard);
    for (float side : {-1.0f, 1.0f}) {
      m.Append(engine::Primitives::Box({0.02f, s.y, s.z}),
               engine::Mat4::TRS({side * (s.x - 0.02f) * 0.5f, s.y * 0.5f, 0}, {}, {1, 1, 1}), cardboard);
      m.Append(engine::Primitives::Box({s.x, s.y, 0.02f}),
               engine::Mat4::TRS({0, s.y * 0.5f, side * (s.z - 0.02f) * 0.5f}, {}, {1, 1, 1}), cardboard);
    }
    m.RecalculateBounds();
    return std::make_shared<const engine::Mesh>(std::move(m));
  }();
  return mesh;
}

// A store-room stock box standing on its shelf point, front along the shelf's +z.
game::StockBox& AddStockBox(GameObject& point) {
  point.AddComponent<engine::MeshRenderer>(Crate(), engine::Material{});
  auto* box = point.AddComponent<game::StockBox>();
  box->items = Child(point, "Pile", {0, 0.03f, 0}).AddComponent<game::StockItemStack>();
  box->items->box = box;
  const float front = kStockBoxSize.z * 0.5f + 0.005f;
  GameObject& amount = Child(point, "Amount", {0, kStockBoxSize.y * 0.35f, front});
  amount.transform().SetLocalEulerAngles({0, 180, 0});  // read from the aisle
  auto* text = amount.AddComponent<engine::WorldText>();
  text->size = 0.09f;
  text->color = Color::Hex(0x212121);
  box->amountTxt = text;
  // The catalogue has no pictures of the products yet, so the box shows no picture tags.

  point.layer = engine::Layers::NameToLayer("Interactable");
  auto* collider = point.AddComponent<engine::BoxCollider>();
  collider->SetCenter({0, kStockBoxSize.y * 0.5f, 0});
  collider->SetSize(kStockBoxSize);
  auto* item = point.AddComponent<game::StockItem>();
  item->instruction = "Place or take items";
  item->highlighter = point.AddComponent<engine::Highlight>();
  item->highlighter->SetEnabled(false);
  item->touchInputObject = &AddTapTarget(point, *item, {0, kStockBoxSize.y * 0.5f, 0}, kStockBoxSize * 1.05f);
  point.SetActive(false);  // until the store room gives it a licensed product
  return *box;
}

void AddStoreRoom(GameObject& environment) {
  GameObject& room = Named(environment, "StoreRoom");
  auto* controller = room.AddComponent<game::StoreRoomController>();
  for (size_t s = 0; s < Shop().stockShelves.size(); ++s) {
    GameObject& shelfObject = Named(environment, "StoreRoom/Shelf_" + std::to_string(s));
    auto* shelf = shelfObject.AddComponent<game::StockingShelf>();
    shelf->standPoint = &Named(environment, "StoreRoom/ShelfStandPoint_" + std::to_string(s));
    for (int b = 0; b < game::StockingShelf::kStockBoxesPerShelf; ++b)
      controller->stockBoxes.emplace_back(&AddStockBox(Named(shelfObject, "StockBox_" + std::to_string(b))));
    controller->shelf.emplace_back(shelf);
    shelfObject.SetActive(false);  // until its products are licensed
  }
}

// The savers of the shop floor and its boxes; the loose items' saver sits on their holder, whose
// items it saves. A new game's one stand is the layout's starting rack.
void AddSaving(GameObject& environment, game::ItemSpawner& spawner, game::CustomersManager& customers) {
  GameObject& saving = Child(Named(environment, "Managers"), "Saving");
  auto* furniture = saving.AddComponent<game::FurnitureSavingSystem>();
  furniture->itemSpawner = &spawner;
  furniture->storageContainer = &Named(environment, "StandsContainer");
  furniture->startingStand = {game::ClotheDataType::ClothesRack1, Shop().firstRack.position, Shop().firstRack.euler};
  saving.AddComponent<game::BoxSavingSystem>()->boxSpawner = &spawner;
  saving.AddComponent<game::FurnitureBoxSavingSystem>()->boxSpawner = &spawner;
  saving.AddComponent<game::DeliverySavingSystem>();
  saving.AddComponent<game::TradeSaving>();
  auto* loose = Named(environment, "LooseItems").AddComponent<game::ClotheSavingSystem>();
  loose->itemSpawner = &spawner;
  loose->customers = &customers;
}

}  // namespace

void AddStockFixtures(GameObject& environment) {
  game::ItemSpawner& spawner = AddSpawner(environment, AddTruck(environment));
  auto* customers =
      Child(Named(environment, "Managers"), "CustomersManager").AddComponent<game::CustomersManager>();
  customers->storageContainer = &Named(environment, "StandsContainer");
  AddStoreRoom(environment);
  AddSaving(environment, spawner, *customers);
}

}  // namespace content
