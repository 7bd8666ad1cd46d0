/*
 * Sets up a complete small shop in a test world and steps it through simulated time, so customer
 * tests run the game's own components at known positions. The ShopFixture constructor lays the
 * floor, walk ends, counter and trigger and wires them to one CustomersManager; tests then add
 * stands, stock, fitting rooms and customers through the helpers. A customer added here gets its
 * parts from BuildCustomer first and is then handed the manager through SetData. Stands and rooms
 * have to exist before ShopperWith, which refreshes the manager's storages and sends the customer
 * in. Some state lives in game::DB, outside the world.
 */
#pragma once
// A small shop built in code for the customer tests: a floor under a navigation surface, the
// street walk's two ends, a counter with its queue places, the stand list with stands that have
// racks and stand points, the licence list, and customers shaped as the templates are.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/WorldText.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/customers/AiThought.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerShopTrigger.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/CustomersManager.h"
#include "game/customers/ThiefItem.h"
#include "game/premises/FittingRoom.h"
#include "game/purchasing/LicenseController.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/Storage.h"
#include "tests/game/stock/StockFixtures.h"
#include "tests/support/TestWorld.h"

namespace customer_fixtures {

using engine::GameObject;
using engine::Vec3;
using game::ClotheDataType;

// Built on the first call and then shared, as a const object, by the customers that follow.
inline std::shared_ptr<const engine::AnimatorController> CustomerController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    using T = engine::AnimatorParameterType;
    // The names come from CustomerAI's own constants, so the controller and the code that sets the
    // parameters cannot drift apart.
    for (auto name : {game::CustomerAI::kWalking, game::CustomerAI::kShopping, game::CustomerAI::kWaiting,
                      game::CustomerAI::kPaying, game::CustomerAI::kSneaking})
      c->AddParameter(std::string(name), T::Bool);
    c->AddParameter(std::string(game::CustomerAI::kWaitType), T::Int);
    c->AddParameter(std::string(game::CustomerAI::kAngry), T::Trigger);
    c->AddParameter(std::string(game::CustomerAI::kFalling), T::Trigger);
    // One state without transitions is enough, since the tests read parameters and not poses.
    c->AddState(c->AddLayer("Base"), "Idle");
    return c;
  }();
  return controller;
}

// A table with the same text in every language.
inline std::shared_ptr<const game::LanguageDataSO> Texts(std::vector<std::pair<int, std::string>> entries) {
  std::vector<game::LevelsTransData> table;
  for (auto& [number, text] : entries) {
    game::LevelsTransData& e = table.emplace_back();
    e.TransNum = number;
    // Filling each language slot makes the result independent of the language the lookup picks.
    e.translations.fill(text);
  }
  return std::make_shared<const game::LanguageDataSO>(std::move(table));
}

// A customer as the templates build it: agent, capsule, animator, bag, hand, bubble, card and
// cash objects, thief bag point and thief tap target.
inline void BuildCustomer(GameObject& root) {
  auto& world = root.world();
  // `at` is an offset from the parent, not a world position; left out, the child sits at the
  // parent's origin.
  auto child = [&](const char* name, GameObject& parent, Vec3 at = {}) {
    GameObject* o = world.CreateObject(name, &parent.transform());
    o->transform().SetLocalPosition(at);
    return o;
  };
  root.AddComponent<engine::Animator>()->SetController(CustomerController());
  auto* agent = root.AddComponent<engine::NavMeshAgent>();
  // Same radius as the surface's agentRadius in ShopFixture, so paths keep the clearance from
  // edges and obstacles that this agent needs.
  agent->SetRadius(0.35f);
  agent->stoppingDistance = 0.4f;
  auto* capsule = root.AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.7f);
  // Half of the 1.7 m height, which puts the capsule's lower end at the root's y of 0.
  capsule->SetCenter({0, 0.85f, 0});
  auto* ai = root.AddComponent<game::CustomerAI>();
  root.AddComponent<game::CustomerStateManager>();
  ai->shoppingBag = child("Bag", root, {0.3f, 0.8f, 0});
  ai->shoppingBag->SetActive(false);
  ai->productGrabPoint = child("Hand", root, {0.3f, 1, 0.3f});
  ai->thiefBagPoint = child("ThiefBagPoint", root, {0, 1.2f, -0.2f});
  ai->thiefItem = child("ThiefItem", root, {0, 1, 0});
  ai->thiefItem->AddComponent<engine::CapsuleCollider>()->SetTrigger(true);
  ai->thiefItem->AddComponent<game::ThiefItem>()->touchInputObject = child("Tap", *ai->thiefItem);
  ai->thiefItem->SetActive(false);
  ai->thiefDisguise = child("Disguise", root, {0, 1.6f, 0});
  ai->thiefDisguise->SetActive(false);
  // Both start inactive: the paying state shows one of them, and the paying test counts the active
  // ones and expects exactly 1.
  for (const char* name : {"Card", "Cash"}) {
    GameObject* item = child(name, root, {0.3f, 1, 0.3f});
    item->SetActive(false);
    ai->paymentItems.emplace_back(item);
  }
  GameObject* bubble = child("Bubble", root, {0, 2.1f, 0});
  auto* thought = bubble->AddComponent<game::AiThought>();
  thought->thoughtText = child("ThoughtText", *bubble)->AddComponent<engine::WorldText>();
  thought->chatText = child("ChatText", *bubble)->AddComponent<engine::WorldText>();
  // Thought numbers start at 0, and the text follows a product name, as in "Dress is not here".
  // Chat numbers start at 1.
  thought->thoughtTexts = Texts({{0, "is not here"}, {1, "is too dear"}, {2, "no room free"}});
  thought->chatTexts = Texts({{1, "Nice shop"}, {2, "Busy today"}, {3, "The floor is dirty"}});
  // Keep equal to the number of chat lines above, which are numbered 1 to 3.
  thought->chatSentences = 3;
  ai->thought = thought;
}

// The raw pointers it holds refer to objects created through world(); nothing here deletes them.
class ShopFixture : public testing_support::TestWorld {
 protected:
  // One simulated second takes 50 frames at this step.
  static constexpr float kStep = 0.02f;
  static constexpr int kQueuePlaces = 8;
  // The floor spans -20 to 20 on x and z, so both walk ends lie on it, 2 m in from its sides.
  static inline const Vec3 kWalkStart{-18, 0, -16};
  static inline const Vec3 kWalkEnd{18, 0, -16};

  ShopFixture() {
    // Starts at 0 because tests compare it with exact figures, such as 2 after the paid head of
    // three has left.
    game::DB::CustomersInShop = 0;
    game::DB::ThiefCstmrEnabled = false;
    GameObject* level = world().CreateObject("Level");
    auto* surface = level->AddComponent<engine::NavMeshSurface>();
    surface->settings.agentRadius = 0.35f;
    GameObject* floor = world().CreateObject("Floor", &level->transform());
    // A box 1 m thick centred at y -0.5 has its top at y 0, the height at which the points and
    // customers are placed.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});

    stands = world().CreateObject("Stands");
    GameObject* managerObj = world().CreateObject("CustomersManager");
    licences = managerObj->AddComponent<game::LicenseController>();
    manager = managerObj->AddComponent<game::CustomersManager>();
    // The manager and the spawner get the same parent, the one under which AddStand and
    // AddFittingRoom put their objects.
    manager->storageContainer = stands;
    spawner = managerObj->AddComponent<game::ItemSpawner>();
    spawner->storageParent = stands;
    manager->spawnPoint = Point("WalkStart", kWalkStart, {0, 90, 0});
    manager->walkEndPoint = Point("WalkEnd", kWalkEnd, {0, 90, 0});
    manager->AiContainer = world().CreateObject("Customers");

    GameObject* counterObj = world().CreateObject("Counter");
    counter = counterObj->AddComponent<game::CheckoutItem>();
    counter->frontPoint = Point("FrontPoint", {-6, 0, 0}, {0, -90, 0});
    // The places run along z one metre apart at x -9: place 0 at z 1, place 7 at z 8. The queue
    // tests work out their warps from this spacing.
    for (int i = 0; i < kQueuePlaces; ++i)
      counter->customerStandPoints.emplace_back(
          Point("Place_" + std::to_string(i), {-9, 0, 1.0f + 1.0f * static_cast<float>(i)}, {0, -90, 0}));
    // The head's items are laid out on these once it waits at the till.
    for (int i = 0; i < game::CheckoutItem::kPlaces; ++i)
      counter->productsPlacePoints.emplace_back(Point("ItemPlace_" + std::to_string(i), {-10, 1, 0.05f * i}));
    manager->checkoutCounter = counter;

    GameObject* triggerObj = world().CreateObject("ShopTrigger");
    trigger = triggerObj->AddComponent<game::CustomerShopTrigger>();
    // The link runs both ways, so the trigger and the manager each need their half set.
    trigger->customerManager = manager;
    manager->shopTrigger = trigger;
  }

  // The marker has no parent, so position and angles are world values.
  GameObject* Point(const std::string& name, Vec3 position, Vec3 euler = {}) {
    GameObject* o = world().CreateObject(name);
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    return o;
  }

  // A stand of `racks` racks with four points each and one stand point 1.2 m in front of it,
  // facing it. Call before the first frame, or raise OnUpdateStorages afterwards.
  game::Storage* AddStand(Vec3 position, int racks = 1, ClotheDataType type = ClotheDataType::ClothesRack1) {
    // The child count is read before the object is created, so the first stand is Stand_0. Fitting
    // rooms share this parent and use up numbers too.
    GameObject* root = world().CreateObject("Stand_" + std::to_string(stands->transform().childCount()),
                                            &stands->transform());
    root->transform().SetPosition(position);
    auto* stand = root->AddComponent<game::Storage>();
    stand->productType = type;
    auto* obstacle = root->AddComponent<engine::NavMeshObstacle>();
    // The box reaches 0.3 m in front of the root. The stand point at 1.2 m therefore keeps 0.9 m
    // clear of it, well over the 0.35 m agent radius.
    obstacle->size = {1.6f, 1.8f, 0.6f};
    obstacle->center = {0, 0.9f, 0};
    GameObject* standPoint = world().CreateObject("StandPoint", &root->transform());
    standPoint->transform().SetLocalPosition({0, 0, 1.2f});
    standPoint->transform().SetLocalEulerAngles({0, 180, 0});
    stand->standPoints.emplace_back(standPoint);
    // Racks get no offset of their own, so the points of several racks coincide; callers tell
    // racks apart by their index in HangerContainers.
    for (int r = 0; r < racks; ++r) {
      GameObject* rackObj = world().CreateObject("Rack_" + std::to_string(r), &root->transform());
      auto* rack = rackObj->AddComponent<game::HangerContainer>();
      for (int p = 0; p < 4; ++p) {
        GameObject* point = world().CreateObject("Point", &rackObj->transform());
        // Gives x values of -0.6, -0.2, 0.2 and 0.6, centred on the rack.
        point->transform().SetLocalPosition({-0.6f + 0.4f * static_cast<float>(p), 1.5f, 0});
        rack->Points.emplace_back(point);
      }
      stand->HangerContainers.emplace_back(rack);
    }
    return stand;
  }

  // `count` items of `type` on rack `rackIndex` of the stand, at once.
  std::vector<game::ClotheData*> Stock(game::Storage& stand, ClotheDataType type, int count,
                                       int rackIndex = 0, float maximumPrice = 10) {
    std::vector<game::ClotheData*> items;
    // The wear type follows from the product group: shoes are worn as Shoes, and whatever else is
    // stocked counts as Top.
    const bool shoes = game::GroupOf(type) == game::ProductGroup::Shoes;
    for (int i = 0; i < count; ++i) {
      game::ClotheData* item = stock_fixtures::MakeProduct(
          world(), type, shoes ? game::ClotheWearType::Shoes : game::ClotheWearType::Top);
      item->maximum_price = maximumPrice;
      // The index is not checked, so it must be below the number of racks passed to AddStand.
      stand.HangerContainers[static_cast<size_t>(rackIndex)]->SpawnToRack(*item, true, Vec3::One());
      items.push_back(item);
    }
    return items;
  }

  // The room carries a Storage of type FittingCubicle beside its FittingRoom and sits among the
  // stands, but it has neither racks nor stand points.
  game::FittingRoom* AddFittingRoom(Vec3 position) {
    GameObject* root = world().CreateObject("FittingRoom", &stands->transform());
    root->transform().SetPosition(position);
    root->AddComponent<game::Storage>()->productType = ClotheDataType::FittingCubicle;
    auto* obstacle = root->AddComponent<engine::NavMeshObstacle>();
    obstacle->size = {1.3f, 2.2f, 1.3f};
    obstacle->center = {0, 1.1f, 0};
    auto* room = root->AddComponent<game::FittingRoom>();
    room->enterPoint = world().CreateObject("EnterPoint", &root->transform());
    // The obstacle's front is at 0.65 m, which leaves this point 0.75 m clear of it.
    room->enterPoint->transform().SetLocalPosition({0, 0, 1.4f});
    // Stays at the root's origin, in the middle of the obstacle.
    room->insidePoint = world().CreateObject("InsidePoint", &root->transform());
    return room;
  }

  // Ownership is recorded in game::DB by id; the list entry looks the same for owned and unowned
  // licences.
  void AddLicence(int id, std::vector<ClotheDataType> products, bool owned) {
    licences->licenses.push_back({id, 0, false, std::move(products)});
    if (owned) game::DB::PurchaseLicense(id);
  }

  // The test keeps the customer in `customers`, and its index there is the number in its name: the
  // first is Customer_0, which the log test relies on.
  game::CustomerAI* AddCustomer(Vec3 position) {
    GameObject* root = world().CreateObject("Customer_" + std::to_string(customers.size()),
                                            &manager->AiContainer->transform());
    // Placed before BuildCustomer adds the nav agent, so the agent starts here and not at the
    // container's origin.
    root->transform().SetPosition(position);
    BuildCustomer(*root);
    auto* ai = root->GetComponent<game::CustomerAI>();
    ai->SetData(*manager);
    customers.push_back(ai);
    return ai;
  }

  // A customer standing at `position` who has been let in with this list.
  game::CustomerAI* ShopperWith(Vec3 position, std::vector<ClotheDataType> list) {
    // Makes stands and rooms added since the last refresh known before the customer looks for one.
    manager->SetStorages();
    game::CustomerAI* ai = AddCustomer(position);
    ai->clotheTypesToBuy = std::move(list);
    // Acts at once: if no stand can be used, the customer is already back on the street when this
    // helper returns.
    ai->GoToShop();
    return ai;
  }

  static game::CustomerStateManager& States(game::CustomerAI* ai) { return *ai->stateManager; }
  // States are members of each customer's own manager, so `state` must be taken from the same
  // `ai`, as in In(ai, States(ai).walkState).
  static bool In(game::CustomerAI* ai, const game::CustomerBaseState& state) {
    return States(ai).IsIn(state);
  }

  void Seconds(float seconds) { StepSeconds(seconds, kStep); }
  // Steps until the condition holds or the time is up; true when it held.
  template <class F>
  bool StepUntil(F condition, float maxSeconds) {
    // Checked before each step and once more after the last, so a condition that already holds
    // costs no frame and a limit of 0 still tests it once. The limit is simulated time: 5 s means
    // about 250 frames.
    for (float t = 0; t < maxSeconds; t += kStep) {
      if (condition()) return true;
      StepFrames(1, kStep);
    }
    return condition();
  }

  GameObject* stands;
  game::LicenseController* licences;
  game::ItemSpawner* spawner;
  game::CustomersManager* manager;
  game::CheckoutItem* counter;
  game::CustomerShopTrigger* trigger;
  std::vector<game::CustomerAI*> customers;
};

}  // namespace customer_fixtures
