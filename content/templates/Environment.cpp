// The shop of a day of play: building, street, counter, store room, truck and the fixed points
// the shop's parts look up by name, plus the scene managers that live with the shop.
#include <cmath>
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/checkout/CheckoutTemplates.h"
#include "content/customers/CustomerTemplates.h"
#include "content/customization/BagLooks.h"
#include "content/layout/ShopLayout.h"
#include "content/models/ContactShadow.h"
#include "content/models/ShopFinish.h"
#include "content/premises/Cleanliness.h"
#include "content/purchasing/PurchasingTemplates.h"
#include "content/stock/StockTemplates.h"
#include "content/templates/Geometry.h"
#include "content/templates/Templates.h"
#include "content/workers/WorkerTemplates.h"
#include "engine/core/Resources.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/Utilities.h"
#include "game/progression/DayNightManager.h"
#include "game/purchasing/LicenseController.h"
#include "game/settings/LightShadows.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// People are slimmer than the default agent; the queue runs close to the counter.
constexpr float kAgentRadius = 0.35f;

const Color kLampColor = Color::Hex(0xFFE9C7);  // warm white
const Color kLampGlow = Color::Hex(0xFFF1D8);
constexpr float kLampIntensity = 0.6f;
constexpr float kLampRange = 7.5f;  // lamps stand 6 m apart: their light overlaps

std::string Numbered(const char* stem, size_t i) { return stem + std::to_string(i); }

void BuildStreet(GameObject& root, const ShopLayout& shop) {
  GameObject& street = AddPoint(root, "Street", Vec3{});
  AddPoint(street, "CustomerSpawn", shop.customerSpawn);
  AddPoint(street, "CustomerWalkEnd", shop.customerWalkEnd);
  // Hidden while the shop is closed; the open/closed sign shows it.
  GameObject& trigger = AddPoint(street, "ShopTrigger", shop.shopTrigger.center);
  trigger.transform().SetLocalScale(shop.shopTrigger.size);
  trigger.AddComponent<engine::BoxCollider>()->SetTrigger(true);
  trigger.SetActive(false);
  AddPoint(street, "ShopLookPoint", shop.shopLookPoint);
  for (size_t i = 0; i < shop.workerSpawnPoints.size(); ++i)
    AddPoint(street, Numbered("WorkerSpawn_", i), shop.workerSpawnPoints[i]);
  for (size_t i = 0; i < shop.hiringSpots.size(); ++i)
    AddPoint(street, Numbered("HiringSpot_", i), shop.hiringSpots[i]);
}

void BuildBuilding(GameObject& root, const ShopLayout& shop) {
  GameObject& building = AddPoint(root, "Building", Vec3{});
  for (const Block& block : shop.blocks) AddBlock(building, block);

  // The wall's holder is what the shop's expansion moves, one section step at a time.
  GameObject& backWallRoot = AddPoint(root, "BackWallRoot", shop.backWallRoot);
  AddBlock(AddPoint(backWallRoot, "BackWall", Vec3{}), shop.backWall);

  GameObject& doors = AddPoint(root, "Doors", Vec3{});
  for (const DoorLayout& door : shop.doors) {
    GameObject& hinge = AddPoint(doors, door.name, door.hinge);
    const float w = door.width;
    AddBox(hinge, "Leaf", {w * 0.5f, 0, 0}, {std::abs(w) - 0.04f, door.height - 0.02f, 0.06f},
           Color::Hex(0xCFE8F3, 0.45f));
    AddBox(hinge, "Handle", {w * 0.85f, 1.0f, 0.06f}, {0.04f, 0.3f, 0.04f}, Color::Hex(0x9E9E9E));
  }

  GameObject& sign = AddPoint(root, "OpenClosedSign", shop.openClosedSign);
  AddBox(sign, "Board", {}, {0.5f, 0.3f, 0.04f}, Color::Hex(0xC62828));

  GameObject& scenery = AddPoint(root, "Scenery", Vec3{});
  for (const Block& block : shop.scenery) AddBlock(scenery, block);
  AddShopFinish(building, shop);
}

// The sun stands behind the shop and lights the street's far side seen through the windows;
// inside, under the roof's shadow, the ceiling lamps light the room.
// The day clock dims the sun from full at the opening hour to nothing at closing.
engine::Light& BuildLights(GameObject& root, const ShopLayout& shop) {
  GameObject& lights = AddPoint(root, "Lights", Vec3{});
  GameObject& sun = AddPoint(lights, "Sun", Pose{{0, 20, 0}, {45, 150, 0}});
  auto* sunLight = sun.AddComponent<engine::Light>();
  sun.AddComponent<game::LightShadows>();
  for (size_t i = 0; i < shop.ceilingLights.size(); ++i) {
    GameObject& lamp =
        AddBox(lights, Numbered(kCeilingLampPrefix, i), shop.ceilingLights[i] - Vec3{0, 0.06f, 0},
               {1.2f, 0.06f, 0.3f}, Color::Hex(0xFFF8E1));
    lamp.GetComponent<engine::MeshRenderer>()->material.emission = kLampGlow;
    lamp.GetComponent<engine::MeshRenderer>()->castShadows = false;
    auto* light = lamp.AddComponent<engine::Light>();
    light->type = engine::Light::Type::Point;
    light->color = kLampColor;
    light->intensity = kLampIntensity;
    light->range = kLampRange;
    light->shadows = false;
  }
  return *sunLight;
}

const Color kTillGrey = Color::Hex(0x455A64);

// The stand the open bag waits in: a foot plate and a wire frame round it.
void AddBagStand(GameObject& bag) {
  const Color wire = Color::Hex(0x9E9E9E);
  AddBox(bag, "StandFoot", {0, -0.005f, 0}, {0.42f, 0.01f, 0.2f}, wire);
  for (float side : {-1.0f, 1.0f}) AddBox(bag, "StandPost", {side * 0.2f, 0, 0}, {0.015f, 0.32f, 0.015f}, wire);
  AddBox(bag, "StandBar", {0, 0.3f, 0}, {0.42f, 0.015f, 0.015f}, wire);
}

// The card terminal beside where the card is tapped: a dark body, its screen and keys.
void AddCardTerminal(GameObject& counter, Vec3 at) {
  GameObject& terminal = AddPoint(counter, "CardTerminal", Pose{at, {-15, 90, 0}});
  AddBox(terminal, "Body", {}, {0.08f, 0.03f, 0.16f}, Color::Hex(0x263238));
  AddBox(terminal, "Display", {0, 0.03f, 0.04f}, {0.06f, 0.003f, 0.05f}, Color::Hex(0x80CBC4));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      AddBox(terminal, "Key", {-0.02f + 0.02f * col, 0.03f, -0.01f - 0.018f * row}, {0.014f, 0.004f, 0.012f},
             Color::Hex(0xB0BEC5));
}

void BuildCounter(GameObject& root, const CounterLayout& c) {
  GameObject& counter = AddPoint(root, "Counter", Vec3{});
  AddBlock(counter, c.body);
  AddContactShadow(AddPoint(counter, "Footing", Vec3{c.body.center.x, 0, c.body.center.z}),
                   {c.body.size.x + 0.3f, c.body.size.z + 0.3f}, 0.35f);
  AddBlock(counter, c.backGate);
  AddBlock(counter, c.queueRail);
  AddPoint(counter, "TouchTarget", c.touchTarget);
  AddPoint(counter, "StartPoint", c.startPoint);
  AddPoint(counter, "LeavePoint", c.leavePoint);
  AddPoint(counter, "FrontPoint", c.frontPoint);
  AddPoint(counter, "CashierStandPoint", c.cashierStandPoint);
  GameObject& queue = AddPoint(counter, "QueuePlaces", Vec3{});
  for (size_t i = 0; i < c.customerStandPoints.size(); ++i)
    AddPoint(queue, Numbered("Place_", i), c.customerStandPoints[i]);
  GameObject& places = AddPoint(counter, "ProductPlaces", Vec3{});
  for (size_t i = 0; i < c.productsPlacePoints.size(); ++i)
    AddPoint(places, Numbered("Point_", i), c.productsPlacePoints[i]);
  GameObject& bag = AddPoint(counter, "Bag", c.bag);
  AddPoint(bag, "BagPoint", c.bagPoint);
  AddShoppingBag(bag, "Model", {}, {0.35f, 0.3f, 0.15f});
  AddBagStand(bag);
  AddPoint(counter, "CardPoint", c.cardPoint);
  AddCardTerminal(counter, c.cardPoint.position + Vec3{-0.05f, -0.01f, -0.17f});
  GameObject& monitor = AddPoint(counter, "Monitor", c.monitor);
  AddBox(monitor, "Screen", {0, 0.15f, 0}, {0.4f, 0.28f, 0.04f}, Color::Hex(0x263238));
  AddBox(monitor, "Neck", {0, 0, 0.03f}, {0.05f, 0.16f, 0.03f}, kTillGrey);
  AddBox(monitor, "Foot", {0, 0, 0.02f}, {0.2f, 0.015f, 0.14f}, kTillGrey);
  GameObject& tray = AddPoint(counter, "ChangeTray", Vec3{});
  AddPoint(tray, "SpawnPoint", c.changeSpawnPoint);
  AddPoint(tray, "CashCenter", c.cashCenter);
  AddPoint(tray, "CoinCenter", c.coinCenter);
  // Shallow trays the change is laid out in (under the money, which lies a centimetre up).
  for (auto [centre, area] : {std::pair{c.cashCenter, c.cashArea}, std::pair{c.coinCenter, c.coinArea}})
    AddBox(tray, "Tray", {centre.x, c.cashCenter.y - 0.01f, centre.z}, area + Vec3{0.08f, 0.006f, 0.06f},
           Color::Hex(0x37474F));
  BuildTill(counter, c);
}

void BuildFloorFixtures(GameObject& root, const ShopLayout& shop) {
  AddPoint(root, "StandsContainer", shop.storageContainer);
  AddBlock(root, shop.laptopDesk);
  GameObject& laptop = AddPoint(root, "Laptop", shop.laptop);
  AddBox(laptop, "Base", {}, {0.35f, 0.02f, 0.25f}, Color::Hex(0x424242));
  GameObject& growth = AddPoint(root, "GrowthSign", shop.growthSign);
  AddBox(growth, "Post", {}, {0.08f, 1.2f, 0.08f}, Color::Hex(0x5D4037), true);
  AddBox(growth, "Board", {0, 1.2f, 0}, {0.8f, 0.5f, 0.05f}, Color::Hex(0x2E7D32));
  GameObject& trash = AddPoint(root, "TrashCan", shop.trashCan);
  AddBox(trash, "Bin", {}, {0.6f, 0.9f, 0.6f}, Color::Hex(0x546E7A), true);
  AddPoint(root, "MopHome", shop.mopHome);
  GameObject& dirt = AddPoint(root, "DirtPatches", Vec3{});
  for (size_t i = 0; i < shop.dirtPatches.size(); ++i) {
    GameObject& patch = AddPoint(dirt, Numbered("Dirt_", i), shop.dirtPatches[i]);
    patch.SetActive(false);  // shown once enough customers have been served
  }
}

// Open at the front, so the crosshair meets each stock box's face: only the back, the posts at
// the ends and the plinth under the lowest boxes are solid (and keep people out); the boards the
// upper boxes stand on are drawn only.
void AddShelfFrame(GameObject& shelf) {
  const Vec3 size = StockShelfLayout::kSize;
  const Color grey = Color::Hex(0x8D8D8D);
  constexpr float kCentreZ = -0.05f, kBack = 0.15f, kPost = 0.06f, kPlinth = 0.1f, kBoard = 0.03f;
  const float backZ = kCentreZ - size.z * 0.5f;
  AddBox(shelf, "Back", {0, 0, backZ + kBack * 0.5f}, {size.x, size.y, kBack}, grey, true);
  for (float side : {-1.0f, 1.0f})
    AddBox(shelf, side < 0 ? "PostLeft" : "PostRight", {side * (size.x - kPost) * 0.5f, 0, kCentreZ},
           {kPost, size.y, size.z}, grey, true);
  const float inner = size.x - 2 * kPost;
  AddBox(shelf, "Plinth", {0, 0, kCentreZ}, {inner, kPlinth, size.z}, grey, true);
  for (int level = 1; level < StockShelfLayout::kBoxesPerShelf / StockShelfLayout::kColumns; ++level)
    AddBox(shelf, Numbered("Board_", static_cast<size_t>(level)),
           {0, StockShelfLayout::BoxPoint(level * StockShelfLayout::kColumns).y - kBoard, kCentreZ},
           {inner, kBoard, size.z}, grey, false);
  AddBox(shelf, "Top", {0, size.y - kBoard, kCentreZ}, {inner, kBoard, size.z}, grey, false);
}

void BuildStoreRoom(GameObject& root, const ShopLayout& shop) {
  GameObject& room = AddPoint(root, "StoreRoom", Vec3{});
  for (size_t s = 0; s < shop.stockShelves.size(); ++s) {
    const StockShelfLayout& layout = shop.stockShelves[s];
    GameObject& shelf = AddPoint(room, Numbered("Shelf_", s), layout.pose);
    AddShelfFrame(shelf);
    for (int b = 0; b < StockShelfLayout::kBoxesPerShelf; ++b)
      AddPoint(shelf, Numbered("StockBox_", static_cast<size_t>(b)), StockShelfLayout::BoxPoint(b));
    // Local to the room, not the shelf: where the restocker stands in front of it.
    AddPoint(room, Numbered("ShelfStandPoint_", s), layout.standPoint);
  }
}

// Wheels, glass, a bumper and the shop's stripe on the truck (along its local x, cab forward).
void DressTruck(GameObject& truck, const TruckLayout& t) {
  const Vec3 s = t.size;
  const float cabFront = s.x * 0.5f + 1.2f, cabHeight = s.y * 0.8f;
  static const auto wheels = [&] {
    engine::Mesh m;
    const engine::Mesh wheel = engine::Primitives::Cylinder(0.45f, 0.3f, 16);
    const engine::Mesh hub = engine::Primitives::Cylinder(0.2f, 0.32f, 10);
    for (float x : {-s.x * 0.5f + 0.9f, s.x * 0.5f - 0.9f, cabFront - 0.6f})
      for (float side : {-1.0f, 1.0f}) {
        m.Append(wheel, At({x, 0.45f, side * (s.z * 0.5f - 0.1f)}, {90, 0, 0}), Color::Hex(0x212121));
        m.Append(hub, At({x, 0.45f, side * (s.z * 0.5f - 0.1f)}, {90, 0, 0}), Color::Hex(0x9E9E9E));
      }
    m.RecalculateBounds();
    return std::make_shared<const engine::Mesh>(std::move(m));
  }();
  GameObject* wheelObject = engine::World::Current().CreateObject("Wheels", &truck.transform());
  wheelObject->AddComponent<engine::MeshRenderer>(wheels, engine::Material{});
  const Color glass = Color::Hex(0x37474F), stripe = Color::Hex(0x2A6F77);
  AddBox(truck, "Windscreen", {cabFront + 0.01f, cabHeight * 0.5f, 0}, {0.02f, cabHeight * 0.4f, s.z - 0.3f}, glass);
  AddBox(truck, "Bumper", {cabFront + 0.04f, 0.2f, 0}, {0.08f, 0.25f, s.z}, Color::Hex(0x455A64));
  for (float side : {-1.0f, 1.0f}) {
    AddBox(truck, "CabWindow", {cabFront - 0.45f, cabHeight * 0.52f, side * (s.z * 0.5f + 0.01f)},
           {0.6f, cabHeight * 0.3f, 0.02f}, glass);
    AddBox(truck, "Stripe", {0, s.y * 0.45f, side * (s.z * 0.5f + 0.01f)}, {s.x - 0.4f, 0.35f, 0.02f}, stripe);
  }
}

void BuildTruck(GameObject& root, const TruckLayout& t) {
  GameObject& truck = AddPoint(root, "Truck", t.parked);
  AddBox(truck, "Body", {}, t.size, Color::Hex(0xFAFAFA), true);
  AddBox(truck, "Cab", {t.size.x * 0.5f + 0.6f, 0, 0}, {1.2f, t.size.y * 0.8f, t.size.z},
         Color::Hex(0x1565C0));
  DressTruck(truck, t);
  // The box point stays in front of the shop wherever the truck drives.
  AddPoint(root, "TruckBoxPoint", t.boxPoint);
}

}  // namespace

engine::Light& BuildShopShell(GameObject& root) {
  BuildBuilding(root, Shop());
  return BuildLights(root, Shop());
}

namespace {

void BuildEnvironment(GameObject& root) {
  const ShopLayout& shop = Shop();
  // Customers and workers walk on the floors and around the walls and fixed fixtures below.
  auto* surface = root.AddComponent<engine::NavMeshSurface>();
  surface->settings.agentRadius = kAgentRadius;
  surface->settings.agentHeight = 1.8f;
  BuildStreet(root, shop);
  engine::Light& sun = BuildShopShell(root);
  BuildCounter(root, shop.counter);
  BuildFloorFixtures(root, shop);
  BuildStoreRoom(root, shop);
  BuildTruck(root, shop.truck);
  for (const char* container : {"Boxes", "LooseItems", "Customers", "Workers"})
    AddPoint(root, container, Vec3{});

  GameObject& managers = AddPoint(root, "Managers", Vec3{});
  managers.AddComponent<game::Utilities>();
  managers.AddComponent<game::DayNightManager>()->lightSource.Reset(&sun);
  auto* licences = managers.AddComponent<game::LicenseController>();
  for (const LicenceEntry& entry : Data().licences)
    licences->licenses.push_back({entry.licenseID, entry.requiredStoreLevel, false, entry.products});
  AddStockFixtures(root);
  BuildShopCustomers(root);
  BuildShopWorkers(root);
  BuildCleanliness(root);
  BuildShopFixtures(root);
}

}  // namespace

void RegisterEnvironment() { engine::Resources::Register(kEnvironmentPath, BuildEnvironment); }

}  // namespace content
