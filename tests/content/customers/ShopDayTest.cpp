// Customers in the real shop scene: the day's customers walk the street, come in once the sign
// says open, shop at real stands, try clothes on, queue and pay at a stand-in till, now and then
// steal, and leave; the shop's counters stay right all the while and nobody is stuck.
#include <map>
#include <string>

#include "content/Content.h"
#include "content/customers/CustomerTemplates.h"
#include "content/layout/ShopLayout.h"
#include "content/stock/StockTemplates.h"
#include "content/templates/Templates.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "game/progression/DayNightManager.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerShopTrigger.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/CustomersManager.h"
#include "game/customers/ThiefItem.h"
#include "game/player/Pl_Manager.h"
#include "game/premises/DoorItem.h"
#include "game/premises/FittingRoom.h"
#include "game/premises/OpClShopItem.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/Storage.h"
#include "tests/support/GameplayWorld.h"
#include "tests/support/PlayerDriver.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::ClotheDataType;
using game::CustomerAI;
using game::DB;
namespace EventsManager = game::EventsManager;

// A stand-in for the till: the head customer's items are scanned a moment after it is set up on
// the counter, and it pays a moment after holding out its card or cash.
class StandInTill : public engine::Component {
 public:
  static constexpr float kScanTime = 1.5f;
  static constexpr float kPayTime = 0.5f;
  engine::Handle<game::CheckoutItem> counter;
  int served = 0;

  void Update() override {
    CustomerAI* head = counter ? counter->Head() : nullptr;
    game::CustomerStateManager* states = head ? head->stateManager.get() : nullptr;
    if (!states) return;
    const bool scanning = states->IsIn(states->CheckoutWaitState) && counter->customerSet;
    const bool paying = states->IsIn(states->PaymentState) && states->PaymentState.paymentOffered;
    if (!scanning && !paying) {
      busyFor_ = 0;
      return;
    }
    busyFor_ += engine::Time::deltaTime();
    if (scanning && busyFor_ > kScanTime) {
      head->ResetShoppedList();
      states->SwitchState(states->PaymentState);
      busyFor_ = 0;
    } else if (paying && busyFor_ > kPayTime) {
      ++served;
      EventsManager::DoFireOnPaymentComplete();
      busyFor_ = 0;
    }
  }

 private:
  float busyFor_ = 0;
};

class ShopDay : public testing_support::TestWorld {
 protected:
  // An hour passes in few steps: physics steps of 0.2 s, the longest frames the world takes.
  static constexpr float kFixedStep = 1.0f / 3;
  static constexpr float kFrame = 1.0f / 3;
  static constexpr float kHalfDay = 1800;

  ShopDay() {
    std::string error;
    EXPECT_TRUE(content::RegisterAll({}, error)) << error;
    world().SetFixedDeltaTime(kFixedStep);
    world().LoadScene("Gameplay");
    StepFrames(3);
    // The day's end is the test's: the clock stands still.
    if (auto* clock = world().FindObjectOfType<game::DayNightManager>()) clock->UpdateSystem(false);
    // The player stands aside: nothing here needs it moving.
    if (game::GameplayManager* gameplay = EventsManager::DoFireGetGameplayManager();
        gameplay && gameplay->player)
      gameplay->player->SetActive(false);
    DB::SetStoreLevel(1);
    DB::SetTutorialStep(20);
    DB::PurchaseLicense(0);
    EventsManager::DOFireOnLicensePurchased();
    manager = world().FindObjectOfType<game::CustomersManager>();
    sign = EventsManager::DoFireGetOpClShopItem();
    if (!manager || !sign) return;
    counter = manager->checkoutCounter.get();
    till = world().CreateObject("StandInTill")->AddComponent<StandInTill>();
    till->counter = counter;

    // Licence 0's garments and shoes on the shop floor, and a fitting room.
    AddStand(ClotheDataType::ClothesRack1, {2, 0, 8}, 0,
             {ClotheDataType::MensShirt1, ClotheDataType::MensShorts1});
    AddStand(ClotheDataType::ClothesRack1, {2, 0, 12}, 0,
             {ClotheDataType::WomensTShirt1, ClotheDataType::MensTShirt1});
    AddStand(ClotheDataType::ShoeStall, {-3, 0, 13}, 90, {ClotheDataType::BlackSneakers});
    AddStand(ClotheDataType::FemaleMannequin1, {6, 0, 5}, -90,
             {ClotheDataType::WomensTShirt1, ClotheDataType::Skirt1});
    fittingRoom = AddStand(ClotheDataType::FittingCubicle, {7.5f, 0, 12}, -90, {})
                      ->gameObject()
                      .GetComponent<game::FittingRoom>();
    EventsManager::DoFireOnUpdateStorages();
  }

  game::Storage* AddStand(ClotheDataType type, Vec3 at, float yaw, std::vector<ClotheDataType> goods) {
    GameObject* object = engine::Instantiate(engine::Resources::Load(content::FurnitureTemplatePath(type)),
                                             at, engine::Quat::Euler(0, yaw, 0), manager->GetStrgContainer());
    auto* stand = object->GetComponent<game::Storage>();
    stands.push_back({stand, std::move(goods)});
    Restock(stands.back());
    return stand;
  }

  struct StandStock {
    game::Storage* stand;
    std::vector<ClotheDataType> goods;  // one type per rack, in rack order
  };
  // Fills every rack that has run empty, as a player would.
  void Restock(const StandStock& s) {
    for (size_t r = 0; r < s.goods.size() && r < s.stand->HangerContainers.size(); ++r) {
      game::HangerContainer& rack = *s.stand->HangerContainers[r];
      if (!rack.IsRackEmpty()) continue;
      while (!rack.IsRackFull()) {
        GameObject* item = engine::Instantiate(
            engine::Resources::Load(content::ProductTemplatePath(s.goods[r])), {0, -5, 0}, {});
        rack.SpawnToRack(*item->GetComponent<game::ClotheData>(), true, Vec3::One());
      }
    }
  }

  bool InShop(CustomerAI& ai) const {
    auto& s = *ai.stateManager;
    for (const game::CustomerBaseState* state : std::initializer_list<const game::CustomerBaseState*>{
             &s.GoToStorageState, &s.ShoppingState, &s.GoToFittingState, &s.InFittingRoomState,
             &s.OutFittingRoomState, &s.GoToCounterState, &s.GoToCounterLineState, &s.CheckoutWaitState,
             &s.PaymentState})
      if (s.IsIn(*state)) return true;
    return false;
  }

  // The shop's counters agree with what the customers are doing.
  void CheckCounters(float at) {
    int inside = 0, inLine = 0, inRoom = 0;
    for (const auto& handle : manager->ai) {
      CustomerAI& ai = *handle;
      if (!ai.gameObject().activeSelf()) continue;
      if (InShop(ai)) ++inside;
      if (ai.isInLine) ++inLine;
      if (fittingRoom && ai.fittingRoom == fittingRoom) ++inRoom;
      EXPECT_LE(ai.clotheTypesToBuy.size(), 51u);
    }
    ASSERT_EQ(DB::CustomersInShop, inside) << "at " << at << " s";
    ASSERT_LE(inside, game::CustomerShopTrigger::kMaxCustomersInShop) << "at " << at << " s";
    ASSERT_EQ(counter->cusStandPointsCount, inLine) << "at " << at << " s";
    ASSERT_EQ(static_cast<int>(counter->waitingCustomers.size()), inLine) << "at " << at << " s";
    for (size_t i = 0; i < counter->waitingCustomers.size(); ++i)
      ASSERT_EQ(counter->waitingCustomers[i]->checkoutCounterPoint, counter->customerStandPoints[i])
          << "queue place " << i << " at " << at << " s";
    if (fittingRoom) {
      ASSERT_EQ(fittingRoom->isOccupied ? 1 : 0, inRoom) << "at " << at << " s";
    }
  }

  // How long each customer has been doing the same thing; a new lap of the street counts as a
  // change. Nobody waits long but the queue behind a slow head.
  void TrackProgress(float at) {
    for (const auto& handle : manager->ai) {
      CustomerAI& ai = *handle;
      Progress& p = progress[&ai];
      const bool newLap =
          game::FlatDistance(ai.transform().position(), content::Shop().customerSpawn.position) < 1;
      game::CustomerStateManager& states = *ai.stateManager;
      if (states.currentState != p.state || newLap || !ai.gameObject().activeSelf()) {
        if (states.currentState != p.state) {
          angry += states.IsIn(states.ShopFailState) ? 1 : 0;
          fittings += states.IsIn(states.InFittingRoomState) ? 1 : 0;
        }
        p.state = states.currentState;
        p.since = at;
      }
      longestSameState = std::max(longestSameState, at - p.since);
    }
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      StepFrames(1, kFrame);
      elapsed += kFrame;
      CheckCounters(elapsed);
      if (HasFatalFailure()) return;
      TrackProgress(elapsed);
      if (stopNextThief) StopAThief();
      if (restock && static_cast<int>(elapsed / kFrame) % 90 == 0)
        for (const StandStock& s : stands) Restock(s);
    }
  }

  // Taps the first customer seen sneaking off.
  void StopAThief() {
    for (const auto& ai : manager->ai)
      if (ai->stateManager->IsIn(ai->stateManager->ThiefState)) {
        ai->thiefItem->GetComponent<game::ThiefItem>()->Interact();
        stopNextThief = false;
        ++thievesStopped;
        return;
      }
  }

  struct Progress {
    const game::CustomerBaseState* state = nullptr;
    float since = 0;
  };

  game::CustomersManager* manager = nullptr;
  game::OpClShopItem* sign = nullptr;
  game::CheckoutItem* counter = nullptr;
  game::FittingRoom* fittingRoom = nullptr;
  StandInTill* till = nullptr;
  std::vector<StandStock> stands;
  std::map<CustomerAI*, Progress> progress;
  float elapsed = 0;
  float longestSameState = 0;
  bool restock = true;
  bool stopNextThief = false;
  int thievesStopped = 0;
  int angry = 0;
  int fittings = 0;
};

// Two half days of trade, an hour between them.
struct DayCase {
  const char* name;
  std::uint32_t seed;
  bool restock;    // the stands are filled again whenever a rack runs empty
  bool stopThief;  // the day's thief is tapped; otherwise it gets away
};

class ShopDays : public ShopDay, public ::testing::WithParamInterface<DayCase> {};

TEST_P(ShopDays, HalfADayOfCustomersKeepsTheCountersRightAndNobodyStuck) {
  const DayCase& c = GetParam();
  ASSERT_TRUE(manager && sign && counter && fittingRoom);
  engine::Random::Seed(c.seed);
  restock = c.restock;
  EXPECT_FALSE(sign->isShopOpen) << "every day starts closed";
  // Thieves may come today.
  DB::SetFirstDay(1);
  DB::ThiefCstmrsTarget = 3;

  Run(60);
  EXPECT_EQ(static_cast<int>(manager->ai.size()), content::kCustomerCount);
  EXPECT_EQ(DB::TotalCustomers(), 0) << "nobody comes in while the sign says closed";
  sign->Interact();
  ASSERT_TRUE(sign->isShopOpen);

  stopNextThief = c.stopThief;
  Run(kHalfDay);
  EXPECT_GT(till->served, c.restock ? 50 : 10) << "customers come, shop and pay";
  EXPECT_EQ(DB::TotalCustomers(), till->served);
  EXPECT_TRUE(DB::ThiefCstmrEnabled) << "one customer turned thief";
  EXPECT_EQ(thievesStopped, c.stopThief ? 1 : 0);
  EXPECT_GT(fittings, 0) << "customers tried clothes on";
  if (!c.restock) {
    EXPECT_GT(angry, 0) << "customers left when the stands ran dry";
  }
  EXPECT_LT(longestSameState, 90.0f) << "no customer is stuck";

  // The day ends: nobody else comes in, and those inside finish and vanish.
  EventsManager::DOFireOnDayEnd();
  Run(240);
  EXPECT_EQ(DB::CustomersInShop, 0);
  EXPECT_EQ(counter->cusStandPointsCount, 0);
  for (const auto& ai : manager->ai) EXPECT_FALSE(ai->gameObject().activeSelf()) << ai->gameObject().name;
}

const DayCase kDays[] = {
    {"StockedShopThiefStopped", 1, true, true},
    {"StandsRunDryThiefEscapes", 7, false, false},
};

INSTANTIATE_TEST_SUITE_P(Days, ShopDays, ::testing::ValuesIn(kDays),
                         [](const auto& info) { return std::string(info.param.name); });

// The player at the entrance: the sign opens the shop through the open-shop button, a door
// swings away from where the player stands.
class Entrance : public testing_support::GameplayWorld {};

TEST_F(Entrance, TheSignOpensTheShopAndADoorSwingsAwayFromThePlayer) {
  ASSERT_NE(player, nullptr);
  game::OpClShopItem* sign = EventsManager::DoFireGetOpClShopItem();
  ASSERT_NE(sign, nullptr);
  GameObject* trigger = sign->shopTrigger.get();
  ASSERT_TRUE(trigger && trigger->GetComponent<game::CustomerShopTrigger>());
  EXPECT_FALSE(trigger->activeSelf()) << "every day starts closed";
  EXPECT_EQ(driver.Find("GenericCanvas/OpenShopBtn"), nullptr);

  // Just inside the entrance, within reach of the sign and the doors.
  StandAndLook({0, 0, 2.5f}, sign->transform().position());
  testing_support::PlayerDriver aim(world(), *player);
  ASSERT_EQ(aim.AimAt(sign->gameObject()), sign);
  driver.Tap("GenericCanvas/OpenShopBtn");
  EXPECT_TRUE(sign->isShopOpen);
  EXPECT_TRUE(trigger->activeSelf());
  driver.Tap("GenericCanvas/OpenShopBtn");
  EXPECT_FALSE(sign->isShopOpen) << "tapped twice: closed again";
  EXPECT_FALSE(trigger->activeSelf());

  const auto doors = world().FindObjectsOfType<game::DoorItem>();
  ASSERT_EQ(doors.size(), content::Shop().doors.size());
  game::DoorItem* door = doors.front();
  const content::DoorLayout& layout = content::Shop().doors.front();
  const Vec3 leaf = door->transform().TransformPoint({layout.width * 0.5f, 1.2f, 0});
  ASSERT_EQ(aim.AimAt(leaf), door);
  EXPECT_TRUE(door->touchInputObject->activeSelf());
  door->Interact();
  StepSeconds(1.1f);
  EXPECT_LT(
      engine::Quat::Angle(door->transform().localRotation(), engine::Quat::Euler(layout.openRotationFront)),
      1e-3f)
      << "the player stands inside, in front of the door";
}

}  // namespace
