#include <limits>
#include <sstream>

#include "app/shop-sim/Invariants.h"
#include "app/shop-sim/QueueWatch.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/DB.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerStateManager.h"
#include "game/saving/SavingSystem.h"
#include "game/player/Pl_Manager.h"
#include "game/player/StackHandler.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/StockItemStack.h"
#include "tests/support/ExpectLog.h"
#include "tests/support/TestWorld.h"

namespace {

using sim::ItemPlace;

class Invariants : public testing_support::TestWorld {
 protected:
  Invariants() { game::DB::CustomersInShop = 0; }
  ~Invariants() override { game::DB::CustomersInShop = 0; }

  game::ClotheData& NewItem(const char* name, engine::GameObject* parent = nullptr) {
    auto* object = world().CreateObject(name, parent ? &parent->transform() : nullptr);
    return *object->AddComponent<game::ClotheData>();
  }
  // A customer whose state machine stands in the given state (entered or not, as the checks
  // only look at which state is current).
  template <class State>
  game::CustomerAI& NewCustomer(const char* name, State game::CustomerStateManager::*state) {
    engine::GameObject* object = world().CreateObject(name);
    auto* ai = object->AddComponent<game::CustomerAI>();
    auto* states = object->AddComponent<game::CustomerStateManager>();
    states->currentState = &(states->*state);
    return *ai;
  }
  game::CheckoutItem& NewCounter() {
    engine::GameObject* object = world().CreateObject("Counter");
    auto* counter = object->AddComponent<game::CheckoutItem>();
    counter->bagPoint = world().CreateObject("BagPoint", &object->transform());
    return *counter;
  }
  // The first failure that mentions the text, or "" when none does.
  static std::string FailureAbout(const sim::InvariantReport& report, std::string_view text) {
    for (const std::string& failure : report.failures)
      if (failure.find(text) != std::string::npos) return failure;
    return "";
  }
};

TEST_F(Invariants, AnItemHeldByTwoPlacesIsReported) {
  auto* stack = world().CreateObject("Stack")->AddComponent<game::StackHandler>();
  auto* pile = world().CreateObject("Pile")->AddComponent<game::StockItemStack>();
  game::ClotheData& shared = NewItem("Shared");
  game::ClotheData& alone = NewItem("Alone");
  stack->AddToStack(shared, {});
  pile->AddToStack(alone, {});
  StepFrames(2);
  auto clean = sim::CheckInvariants(world());
  EXPECT_TRUE(clean.failures.empty());
  EXPECT_EQ(clean.ItemsIn(sim::ItemPlace::Stack), 1);
  EXPECT_EQ(clean.ItemsIn(sim::ItemPlace::StockBox), 1);

  pile->AddToStack(shared, {});  // a move that forgets to leave the stack
  auto broken = sim::CheckInvariants(world());
  ASSERT_EQ(broken.failures.size(), 1u);
  EXPECT_NE(broken.failures[0].find("Shared"), std::string::npos);
}

// A checker kept from frame to frame reads the scene again once something was created, given a
// component or released in between.
TEST_F(Invariants, AKeptCheckerSeesTheSceneChangeBetweenChecks) {
  sim::InvariantChecker checker;
  game::ClotheData& item = NewItem("Dropped");
  EXPECT_EQ(checker.Check(world()).ItemsIn(ItemPlace::Floor), 1);
  engine::GameObject* holder = world().CreateObject("Pile");
  EXPECT_EQ(checker.Check(world()).ItemsIn(ItemPlace::Floor), 1);
  holder->AddComponent<game::StockItemStack>()->AddToStack(item, {});
  const sim::InvariantReport& stocked = checker.Check(world());
  EXPECT_EQ(stocked.ItemsIn(ItemPlace::StockBox), 1);
  EXPECT_EQ(stocked.ItemsIn(ItemPlace::Floor), 0);
  world().Destroy(holder);  // the item goes with it
  StepFrames(1);
  const sim::InvariantReport& emptied = checker.Check(world());
  EXPECT_EQ(emptied.ItemsIn(ItemPlace::StockBox) + emptied.ItemsIn(ItemPlace::Floor), 0);
  EXPECT_TRUE(emptied.failures.empty()) << emptied.failures.front();
}

// A store that reads one float key as a fixed value, as a faulty store or file would.
class StoreReading : public engine::MemoryPrefsStore {
 public:
  StoreReading(std::string key, float value) : key_(std::move(key)), value_(value) {}
  float GetFloat(std::string_view key, float defaultValue) const override {
    return key == key_ ? value_ : MemoryPrefsStore::GetFloat(key, defaultValue);
  }

 private:
  std::string key_;
  float value_;
};

TEST_F(Invariants, ABalanceThatIsNotAFiniteAmountOfZeroOrMoreIsReported) {
  struct Case {
    const char* name;
    float cash;
    int energy;
    const char* failure;
  };
  const Case cases[] = {
      {"NegativeCash", -5.0f, 0, "cash is not a finite amount of 0 or more: -5.00"},
      {"InfiniteCash", std::numeric_limits<float>::infinity(), 0, "cash is not a finite amount"},
      {"NaNCash", std::numeric_limits<float>::quiet_NaN(), 0, "cash is not a finite amount"},
      {"NegativeEnergy", 1.0f, -1, "energy is negative: -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto previous = engine::SetPrefs(std::make_unique<StoreReading>("CashCurrency", c.cash));
    engine::Prefs().SetInt("Energy", c.energy);
    const auto report = sim::CheckInvariants(world());
    engine::SetPrefs(std::move(previous));
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].find(c.failure), 0u) << report.failures[0];
  }
}

TEST_F(Invariants, NegativeCustomerCountIsReported) {
  game::DB::CustomersInShop = -1;
  EXPECT_EQ(sim::CheckInvariants(world()).failures.size(), 1u);
  game::DB::CustomersInShop = 0;
  EXPECT_TRUE(sim::CheckInvariants(world()).failures.empty());
}

// One item in each place an item can be, told apart; a hidden item that nothing holds is lost.
TEST_F(Invariants, EveryItemIsCountedInItsOwnPlace) {
  auto* box = world().CreateObject("Box")->AddComponent<game::ClothSpawner>();
  box->SpawnedItems.emplace_back(&NewItem("InBox", &box->gameObject()));
  auto* rack = world().CreateObject("Rack")->AddComponent<game::HangerContainer>();
  engine::GameObject* hanger = world().CreateObject("Point_0", &rack->transform());
  rack->Points.emplace_back(hanger);
  NewItem("OnRack", hanger);
  game::CheckoutItem& counter = NewCounter();
  NewItem("InBag", counter.bagPoint.get());
  game::CustomerAI& head = NewCustomer("Head", &game::CustomerStateManager::CheckoutWaitState);
  game::CustomerAI& shopper = NewCustomer("Shopper", &game::CustomerStateManager::ShoppingState);
  for (game::CustomerAI* customer : {&head, &shopper}) {
    customer->checkoutCounter = &counter;
    game::ClotheData& item = NewItem("Taken", &customer->gameObject());
    item.gameObject().SetActive(false);  // in the customer's bag
    customer->shoppedProducts.emplace_back(&item);
  }
  counter.waitingCustomers.emplace_back(&head);
  counter.cusStandPointsCount = 1;
  counter.customerSet = true;
  game::ClotheData& dropped = NewItem("Dropped");
  game::DB::CustomersInShop = 2;
  StepFrames(1);

  sim::InvariantChecker checker;
  const sim::InvariantReport& report = checker.Check(world());
  EXPECT_TRUE(report.failures.empty()) << report.failures.front();
  for (ItemPlace place : {ItemPlace::Box, ItemPlace::Rack, ItemPlace::Bag, ItemPlace::Counter,
                          ItemPlace::Customer, ItemPlace::Floor})
    EXPECT_EQ(report.ItemsIn(place), 1) << sim::NameOf(place);
  EXPECT_EQ(report.ItemsIn(ItemPlace::Stack) + report.ItemsIn(ItemPlace::StockBox), 0);

  counter.customerSet = false;  // the head's items are back in its bag until it is set up
  EXPECT_EQ(checker.Check(world()).ItemsIn(ItemPlace::Customer), 2);

  dropped.gameObject().SetActive(false);
  EXPECT_NE(FailureAbout(checker.Check(world()), "\"Dropped\" is hidden and nothing holds it"), "");
}

// The game's count of customers inside follows them from the entrance until they pay, give up
// or turn thief.
TEST_F(Invariants, CustomersInShopMustBeTheCustomersInside) {
  using M = game::CustomerStateManager;
  NewCustomer("Walker", &M::walkState);
  NewCustomer("Browser", &M::GoToStorageState);
  NewCustomer("Fitting", &M::InFittingRoomState);
  NewCustomer("Payer", &M::PaymentState);
  NewCustomer("Angry", &M::ShopFailState);
  NewCustomer("Thief", &M::ThiefState);
  NewCustomer("Fallen", &M::FallState);
  game::DB::CustomersInShop = 3;
  EXPECT_TRUE(sim::CheckInvariants(world()).failures.empty());

  game::DB::CustomersInShop = 4;  // a leaving customer that was not counted out
  EXPECT_NE(
      FailureAbout(sim::CheckInvariants(world()), "customers in the shop is 4 but 3 customers are inside"),
      "");
}

TEST_F(Invariants, TheQueueCountMustBeTheQueueLength) {
  using M = game::CustomerStateManager;
  game::CheckoutItem& counter = NewCounter();
  for (const char* name : {"First", "Second"})
    counter.waitingCustomers.emplace_back(&NewCustomer(name, &M::CheckoutWaitState));
  counter.cusStandPointsCount = 2;
  game::DB::CustomersInShop = 2;
  EXPECT_TRUE(sim::CheckInvariants(world()).failures.empty());

  counter.waitingCustomers.pop_back();  // a customer that left its place without giving it back
  game::DB::CustomersInShop = 1;
  EXPECT_NE(FailureAbout(sim::CheckInvariants(world()), "handed out 2 queue places but 1 customers queue"),
            "");
}

// A queued customer standing still away from its place is stuck after 5 s, unless someone
// else stands on its place; it is reported once.
TEST_F(Invariants, AQueuedCustomerStuckAwayFromItsPlaceIsReportedOnce) {
  game::CheckoutItem& counter = NewCounter();
  game::CustomerAI& head = NewCustomer("Head", &game::CustomerStateManager::CheckoutWaitState);
  game::CustomerAI& second = NewCustomer("Second", &game::CustomerStateManager::GoToCounterLineState);
  engine::GameObject* place0 = world().CreateObject("Place_0");
  engine::GameObject* place1 = world().CreateObject("Place_1");
  place1->transform().SetPosition({0, 0, 0.85f});
  head.checkoutCounterPoint = place0;
  second.checkoutCounterPoint = place1;
  head.isInLine = second.isInLine = true;
  counter.waitingCustomers = {&head, &second};
  second.transform().SetPosition({-0.6f, 0, 0});  // wedged beside the head
  sim::QueueWatch watch;
  sim::SceneIndex scene;
  std::vector<std::string> failures;
  auto watchFor = [&](float seconds) {
    for (int f = 0; f < static_cast<int>(seconds / kFrame); ++f) {
      StepFrames(1);
      scene.Refresh(world());
      watch.Check(world(), scene, failures);
    }
  };
  // While someone else (a customer leaving, the player) stands on its place it only waits.
  engine::GameObject* leaving = world().CreateObject("Leaving");
  leaving->AddComponent<game::CustomerAI>();
  engine::GameObject* player = world().CreateObject("Player");
  player->AddComponent<game::Pl_Manager>();
  for (engine::GameObject* blocker : {leaving, player}) {
    blocker->transform().SetPosition({0.1f, 0, 0.85f});
    watchFor(6);
    EXPECT_TRUE(failures.empty()) << blocker->name << " stands in its way";
    blocker->transform().SetPosition({5, 0, 5});
  }
  watchFor(4.5f);
  EXPECT_TRUE(failures.empty()) << "not yet 5 s since its way opened";
  watchFor(1);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("\"Second\" of the queue has stood still"), std::string::npos) << failures[0];
  watchFor(6);
  EXPECT_EQ(failures.size(), 1u) << "once per stall";
}

// A checked run must log no error: one logged while the watch is on fails the run, one logged
// after it stopped does not.
TEST_F(Invariants, AnErrorLoggedDuringAWatchedRunIsAFailure) {
  std::ostringstream out;
  auto& watch = world().System<sim::InvariantWatch>();
  watch.where = "test.play:3";
  watch.Watch(world(), out);
  StepFrames(1);
  {
    testing_support::ExpectLog expected("the till lost its drawer");
    engine::Log::Error("the till lost its drawer");
  }
  engine::Log::Warning("a warning is no failure");
  watch.Stop();
  {
    testing_support::ExpectLog expected("after the run");
    engine::Log::Error("after the run");
  }
  EXPECT_EQ(watch.failures, 1);
  EXPECT_EQ(out.str(), "test.play:3: INVARIANT at frame 1: an error was logged: the till lost its drawer\n");
}

// A sparser walk of the scene still catches a fault that lasts, while the books are held to
// the cent in every frame, walked or not.
TEST_F(Invariants, AWatchThatWalksTheSceneEveryTenthFrameStillChecksTheBooksEveryFrame) {
  std::ostringstream out;
  auto& watch = world().System<sim::InvariantWatch>();
  watch.walkEvery = 10;
  watch.Watch(world(), out);
  game::DB::CustomersInShop = 1;  // nobody is inside
  StepFrames(25);
  EXPECT_GE(watch.failures, 2) << out.str();
  EXPECT_LE(watch.failures, 3) << out.str();
  EXPECT_NE(out.str().find("customers in the shop is 1 but 0 customers are inside"), std::string::npos);

  game::DB::CustomersInShop = 0;
  watch.failures = 0;
  while (world().clock().frameCount % 10 != 0) StepFrames(1);  // the next frame is not walked
  game::Ledger::Book(game::LedgerCause::SaleByCard, 500, 0);
  StepFrames(1);
  watch.Stop();
  EXPECT_EQ(watch.failures, 1) << out.str();
  EXPECT_NE(out.str().find("booked since the last frame: sale by card +5.00"), std::string::npos) << out.str();
}

// --check holds the balances to their books every frame. A path that books a sale twice, or one
// that writes a balance past its books, fails the run once, with the cause booked that frame.
TEST_F(Invariants, ABalanceThatIsNotWhatItsBooksSayIsReported) {
  struct Case {
    const char* name;
    void (*breakIt)();
    const char* failure;
  };
  const Case cases[] = {
      {"SaleBookedTwice",
       [] {
         game::DB::AddCash(12, game::LedgerCause::SaleByCard);
         game::Ledger::Book(game::LedgerCause::SaleByCard, 1200, 0);
       },
       "cash is 62.00 but its books say 74.00 (opening 50.00 plus 24.00 booked); booked since the last frame: "
       "sale by card +24.00"},
      {"CashWrittenPastTheBooks", [] { engine::Prefs().SetFloat("CashCurrency", 45.5f); },
       "cash is 45.50 but its books say 50.00 (opening 50.00 plus 0.00 booked); booked since the last frame: "
       "nothing"},
      {"EnergyOverdrawn", [] { game::DB::AddEnergy(-25, game::LedgerCause::PriceEnergy); },
       "energy is 0 but its books say -5 (opening 20 plus -25 booked); booked since the last frame: price energy "
       "-25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::DB::SetCash(50, game::LedgerCause::TestGrant);
    game::DB::SetEnergy(20, game::LedgerCause::TestGrant);
    std::ostringstream out;
    auto& watch = world().System<sim::InvariantWatch>();
    watch.failures = 0;
    watch.where = "autoplay";
    watch.Watch(world(), out);
    game::DB::AddCash(3, game::LedgerCause::SaleInCash);  // booked as it should be
    game::DB::AddCash(-3, game::LedgerCause::ChangeHandedBack);
    StepFrames(1);
    c.breakIt();
    StepFrames(3);
    watch.Stop();
    EXPECT_EQ(watch.failures, 1) << out.str();
    EXPECT_NE(out.str().find(c.failure), std::string::npos) << out.str();
  }
}

// --check holds each morning to the evening before: whatever lay in the shop or in a customer's
// arms must be there again once the new scene has loaded its save; what the till scanned is sold.
class Overnight : public Invariants {
 public:
  enum class Extra { None, CarriedByACustomer, ScannedIntoTheBag };

 protected:
  // A saver that is done loading once it has started.
  struct Saver : game::SavingSystem {
    void Start() override { MarkLoaded(); }
    void SaveRecords() override {}
  };
  // A shop whose morning holds the given shirts on its rack.
  void BuildShop(int shirts) {
    world().CreateObject("Saver")->AddComponent<Saver>();
    engine::GameObject* rack = world().CreateObject("Rack");
    for (int i = 0; i < shirts; ++i) NewItem("Shirt", rack).ClotheDataType = game::ClotheDataType::MensShirt1;
  }
  std::string Night(int eveningShirts, int morningShirts, Extra extra) {
    BuildShop(eveningShirts);
    if (extra == Extra::CarriedByACustomer) {
      auto& customer = NewCustomer("Buyer", &game::CustomerStateManager::walkState);
      auto& taken = NewItem("Taken", &customer.gameObject());
      taken.ClotheDataType = game::ClotheDataType::MensShirt1;
      customer.shoppedProducts.emplace_back(&taken);
    } else if (extra == Extra::ScannedIntoTheBag) {
      NewItem("Scanned", NewCounter().bagPoint.get()).ClotheDataType = game::ClotheDataType::MensShirt1;
    }
    engine::SceneManager::Register("Morning",
                                   [this, morningShirts](engine::World&) { BuildShop(morningShirts); });
    std::ostringstream out;
    auto& watch = world().System<sim::InvariantWatch>();
    watch.failures = 0;
    watch.where = "autoplay";
    watch.Watch(world(), out);
    StepFrames(1);
    engine::SceneManager::LoadScene("Morning");
    StepFrames(3);
    watch.Stop();
    return out.str();
  }
};

struct NoLoss {
  const char* what;
  int evening, morning;
  Overnight::Extra extra;
};

class OvernightNoLoss : public Overnight, public testing::WithParamInterface<NoLoss> {};

TEST_P(OvernightNoLoss, IsNotReported) {
  EXPECT_EQ(Night(GetParam().evening, GetParam().morning, GetParam().extra), "") << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Nights, OvernightNoLoss,
                         testing::Values(NoLoss{"nothing moved", 3, 3, Overnight::Extra::None},
                                         NoLoss{"a customer's unpaid shirt lies in the shop next morning", 2,
                                                3, Overnight::Extra::CarriedByACustomer},
                                         NoLoss{"a scanned shirt is sold", 2, 2,
                                                Overnight::Extra::ScannedIntoTheBag}));

TEST_F(Overnight, AnItemLostOvernightIsReported) {
  const std::string lost = Night(3, 2, Extra::None);
  EXPECT_NE(
      lost.find("the morning does not have what the evening had: 男衬衫 (type 1): 3 in the evening, 2 in the "
                "morning"),
      std::string::npos)
      << lost;
}

TEST_F(Overnight, ACustomersShirtThatIsNotThereInTheMorningIsReported) {
  const std::string lost = Night(2, 2, Extra::CarriedByACustomer);
  EXPECT_NE(lost.find("3 in the evening, 2 in the morning"), std::string::npos) << lost;
}

}  // namespace
