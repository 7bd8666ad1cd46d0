/*
 * Builds products, boxes and a stand from components in code and wires them into a running shop
 * that test fixtures derive from. The Build functions fill a root object they are given, and the
 * Shop constructor registers them as templates under the path constants. It then loads those same
 * paths into the item spawner, so registration has to come before loading. The spawner and the
 * customers manager are joined through one shared stands' container, and the truck is handed to
 * the spawner as the place deliveries are tied to.
 */
#pragma once
// A small shop for the box, spawner, stand-carrying and store-room tests: the player of the
// player tests, an item spawner with product, box and stand templates built in code, a truck and
// the stands' container.
#include <memory>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/customers/CustomersManager.h"
#include "game/player/PickableItem.h"
#include "game/player/Throwable.h"
#include "game/premises/OpenCloseAnimation.h"
#include "game/purchasing/TruckDelivery.h"
#include "game/stock/ClothBox.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/FurnitureBox.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/StorageItem.h"
#include "game/stock/StoragePlaceDetector.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/game/stock/StandFixtures.h"
#include "tests/game/stock/StockFixtures.h"

namespace stock_fixtures {

using engine::GameObject;
using engine::Vec3;

// Each path is used twice by the Shop constructor, once to register a template and once to load
// it. Tests load products through the same constants, so a changed path stays in step everywhere.
constexpr const char* kShirtPath = "Test/Products/Shirt";
constexpr const char* kSneakersPath = "Test/Products/Sneakers";
constexpr const char* kGarmentBoxPath = "Test/Boxes/Garments";
constexpr const char* kShoeBoxPath = "Test/Boxes/Shoes";
constexpr const char* kFurnitureBoxPath = "Test/Boxes/Furniture";
constexpr const char* kRackPath = "Test/Furniture/Rack";

// A product as in the game: body and collider (off until it lies loose), pick-up and throw.
inline void BuildPickableProduct(GameObject& root, game::ClotheDataType type, game::ClotheWearType wear) {
  // Has to run first: the pick-up part below takes its mesh from the ClotheData made here and its
  // outline from that data's counter.
  BuildProduct(root, type, wear);
  auto* data = root.GetComponent<game::ClotheData>();
  root.AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.1f, 0.3f});
  root.GetComponent<engine::BoxCollider>()->SetEnabled(false);
  // Kinematic, so gravity and contacts do not move the product until something switches the body
  // over.
  root.AddComponent<engine::Rigidbody>()->SetKinematic(true);
  auto* pickable = root.AddComponent<game::PickableItem>();
  pickable->meshContainer = data->packMesh;
  pickable->highlighter = data->clothe->highlighter;
  root.AddComponent<game::Throwable>();
  // Code that holds only the ClotheData reaches the pick-up part through this link, as the
  // store-room tests do when they call Interact.
  data->pickable = pickable;
}

// A box with a body, `points` points inside its spawner and a pick-up part of its own.
inline game::ClothSpawner* BuildBoxBody(GameObject& root, int points) {
  auto& world = root.world();
  root.layer = engine::Layers::NameToLayer("Default");
  root.AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.4f, 0.4f});
  root.AddComponent<engine::Rigidbody>();
  // The spawner sits on a child object, so its points move with the box. The caller has to store
  // the returned pointer in its own box component, because nothing here does.
  auto* spawner = world.CreateObject("Spawner", &root.transform())->AddComponent<game::ClothSpawner>();
  for (int i = 0; i < points; ++i) {
    auto* point = world.CreateObject("Point" + std::to_string(i), &spawner->transform());
    // The column repeats every four points: i = 0 to 3 gives x = -0.15, -0.05, 0.05 and 0.15, and
    // i = 4 starts again at -0.15. In an eight-point box, points 0 and 4 share one position, so
    // they cannot be told apart by place.
    point->transform().SetLocalPosition({0.1f * static_cast<float>(i % 4) - 0.15f, 0.05f, 0});
    spawner->Points.emplace_back(point);
  }
  return spawner;
}

// Adds the ClothBox parts around a common box body. The number of points is the only thing that
// differs between box kinds: Shop passes 8 for garments and 6 for shoes.
inline void BuildDeliveryBox(GameObject& root, int points) {
  auto* box = root.AddComponent<game::ClothBox>();
  box->spawner = BuildBoxBody(root, points);
  box->highlighter = root.AddComponent<engine::Highlight>();
  box->touchInput = root.world().CreateObject("Tap", &root.transform());
  auto* pickable = root.AddComponent<game::PickableItem>();
  pickable->meshContainer = root.world().CreateObject("Mesh", &root.transform());
  root.AddComponent<game::Throwable>();
}

inline void BuildFurnitureBox(GameObject& root) {
  auto* lid = root.AddComponent<game::OpenCloseAnimation>();
  lid->anim = root.AddComponent<engine::ClipPlayer>();
  // Only the names are set, so the lid has an Open and a Close clip to find, but no motion data is
  // supplied.
  for (const char* name : {"Open", "Close"}) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    lid->anim->AddClip(clip);
  }
  auto* box = root.AddComponent<game::FurnitureBox>();
  box->boxType = game::BoxType::OpenClose;
  // One point, so this spawner offers a single place, at x = -0.15.
  box->spawner = BuildBoxBody(root, 1);
  root.AddComponent<game::FurnitureAppear>()->item = box;
  auto* pickable = root.AddComponent<game::PickableItem>();
  pickable->meshContainer = root.world().CreateObject("Mesh", &root.transform());
  root.AddComponent<game::Throwable>();
}

// A one-rack stand that can be carried: its footprint trigger, placement check and stand part.
inline void BuildMovableStand(GameObject& root) {
  auto& world = root.world();
  root.layer = engine::Layers::NameToLayer("Stand");
  auto* stand = root.AddComponent<game::Storage>();
  stand->productType = game::ClotheDataType::ClothesRack1;
  // The Storage must exist before this call, because AddRack appends to its rack list. Fields not
  // named here keep the RackSpec defaults, so there is no shoe display.
  AddRack(world, *stand, {.points = 4, .label = false});
  root.AddComponent<engine::BoxCollider>()->SetSize({1.6f, 0.4f, 0.6f});
  // A second collider on the same root, told apart from the solid one by its trigger flag. Centre
  // 0.9 and height 1.6 make it span y = 0.1 to 1.7, which keeps it 0.1 above the root's own level.
  auto* footprint = root.AddComponent<engine::BoxCollider>();
  footprint->SetTrigger(true);
  footprint->SetCenter({0, 0.9f, 0});
  footprint->SetSize({1.6f, 1.6f, 0.6f});
  auto* detector = root.AddComponent<game::StoragePlaceDetector>();
  detector->boundaryLine = world.CreateObject("Outline", &root.transform());
  // The outline starts hidden and the highlight below starts disabled, so a newly placed stand
  // shows neither.
  detector->boundaryLine->SetActive(false);
  auto* item = root.AddComponent<game::StorageItem>();
  item->highlighter = root.AddComponent<engine::Highlight>();
  item->highlighter->SetEnabled(false);
  item->placeDetector = detector;
  item->inPlayerPosition = {0, -1.1f, 2};
}

// Members with initialisers are ready before the constructor body runs: the base class supplies
// the world, then come the template recorder and the player. A derived fixture can therefore use
// the spawner, stands and player in its own constructor.
class Shop : public player_fixtures::PlayerWorld {
 protected:
  Shop() {
    templates.Add(kShirtPath, [](GameObject& r) {
      BuildPickableProduct(r, game::ClotheDataType::MensShirt1, game::ClotheWearType::Top);
    });
    templates.Add(kSneakersPath, [](GameObject& r) {
      BuildPickableProduct(r, game::ClotheDataType::BlackSneakers, game::ClotheWearType::Shoes);
    });
    // The lambdas supply the point count, since a template builder receives only the root object.
    // The furniture box and rack builders already have that shape and are passed directly.
    templates.Add(kGarmentBoxPath, [](GameObject& r) { BuildDeliveryBox(r, 8); });
    templates.Add(kShoeBoxPath, [](GameObject& r) { BuildDeliveryBox(r, 6); });
    templates.Add(kFurnitureBoxPath, BuildFurnitureBox);
    templates.Add(kRackPath, BuildMovableStand);

    GameObject* managers = world().CreateObject("Managers");
    spawner = managers->AddComponent<game::ItemSpawner>();
    spawner->AllItemData.PickableItemBox = engine::Resources::Load(kGarmentBoxPath);
    spawner->AllItemData.ShoeBox = engine::Resources::Load(kShoeBoxPath);
    spawner->AllItemData.AddProduct(engine::Resources::Load(kShirtPath));
    spawner->AllItemData.AddProduct(engine::Resources::Load(kSneakersPath));
    spawner->AllFurnitureData.push_back(
        {game::ClotheDataType::ClothesRack1, engine::Resources::Load(kRackPath)});
    spawner->furnitureBox = engine::Resources::Load(kFurnitureBoxPath);
    stands = world().CreateObject("StandsContainer");
    spawner->storageParent = stands;
    spawner->boxesParent = world().CreateObject("Boxes");
    spawner->clotheDataParent = world().CreateObject("LooseItems");
    truck = world().CreateObject("Truck")->AddComponent<game::TruckDelivery>();
    truck->boxPoint = world().CreateObject("TruckBoxPoint");
    truck->boxPoint->transform().SetPosition({0, 0.25f, 3});
    spawner->truck = truck;
    customers = managers->AddComponent<game::CustomersManager>();
    customers->storageContainer = stands;
  }

  // Aims the player at the object by turning the camera to it.
  void AimAt(Vec3 target) {
    // The frame that follows lets per-frame code run with the new camera direction before the test
    // goes on.
    player.camera->transform().LookAt(target);
    StepFrames(1);
  }

  // Declared first among these members, so it is built before the player and destroyed after it.
  testing_support::TemplateRecorder templates;
  player_fixtures::Player player = player_fixtures::MakePlayer(world());
  // Plain pointers to components living in the world, null until the constructor body assigns
  // them. They must not be deleted here.
  game::ItemSpawner* spawner = nullptr;
  game::TruckDelivery* truck = nullptr;
  game::CustomersManager* customers = nullptr;
  GameObject* stands = nullptr;
};

}  // namespace stock_fixtures
