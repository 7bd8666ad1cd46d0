// A customer's day: spawned once from its own template, walking the street loop, let in, never
// stuck for good, and gone after the day's end.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/customers/CustomerFixture.h"
#include "tests/support/TemplateRecorder.h"

namespace {

using customer_fixtures::ShopFixture;
using game::ClotheDataType;
using game::CustomerAI;
using game::DB;

// Five templates and a limit of five: each name must turn up exactly once, with the first customer
// there after a single frame.
TEST_F(ShopFixture, TheSpawnerCreatesEveryTemplateOnceAtTheWalkStart) {
  testing_support::TemplateRecorder templates;
  for (int i = 1; i <= 5; ++i)
    templates.Add("Test/Customer " + std::to_string(i), customer_fixtures::BuildCustomer);
  // Only the common part of the names; the templates above add a space and a number from 1 to 5.
  manager->customerResPath = "Test/Customer";
  manager->spawnLimit = 5;
  manager->spawnDelayRange = {0.5f, 1};

  StepFrames(1, kStep);
  ASSERT_EQ(manager->ai.size(), 1u) << "the first one comes at once";
  // The margin covers what little the customer may have walked in its first frame.
  EXPECT_LT(game::FlatDistance(manager->ai[0]->transform().position(), kWalkStart), 0.1f);
  EXPECT_EQ(manager->ai[0]->transform().parent(), &manager->AiContainer->transform());
  // With the frame above this makes 0.47 s, just short of the shortest delay of 0.5 s, so a second
  // customer would be too early.
  Seconds(0.45f);
  EXPECT_EQ(manager->ai.size(), 1u);
  // The four still to come need at most 1 s each, so 4.5 s is enough even if the longest delay is
  // drawn each time.
  Seconds(4.5f);
  ASSERT_EQ(manager->ai.size(), 5u);
  std::vector<std::string> built = templates.built;
  // The test does not fix an order of spawning, so the names are sorted first. Text order equals
  // number order here because the numbers have one digit.
  std::sort(built.begin(), built.end());
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(built[static_cast<size_t>(i - 1)], "Test/Customer " + std::to_string(i));
  for (const auto& ai : manager->ai) {
    EXPECT_TRUE(In(ai.get(), States(ai.get()).walkState));
    EXPECT_EQ(ai->walkEndPoint, manager->walkEndPoint);
    EXPECT_EQ(ai->checkoutCounter, counter);
  }
  EXPECT_GE(DB::ThiefCstmrsTarget, 12);
  EXPECT_LE(DB::ThiefCstmrsTarget, 24);
}

TEST_F(ShopFixture, TheStreetWalkLoopsUntilTheDayEndsThenTheCustomerIsGone) {
  CustomerAI* ai = AddCustomer(kWalkStart);
  // Across the street and back to its start.
  ASSERT_TRUE(StepUntil([&] { return game::FlatDistance(ai->transform().position(), kWalkEnd) < 2; }, 10));
  // Two seconds cover the last metres to the far end and a jump to the start; walking the 36 m
  // back would take far longer.
  ASSERT_TRUE(StepUntil([&] { return game::FlatDistance(ai->transform().position(), kWalkStart) < 1; }, 2));
  EXPECT_TRUE(In(ai, States(ai).walkState));
  EXPECT_TRUE(ai->gameObject().activeSelf());

  // Puts the customer well into its next crossing, so the day ends in the middle of a walk.
  Seconds(2);
  game::EventsManager::DOFireOnDayEnd();
  EXPECT_TRUE(ai->dayEnded);
  EXPECT_TRUE(ai->gameObject().activeSelf()) << "finishes its walk first";
  ASSERT_TRUE(StepUntil([&] { return !ai->gameObject().activeSelf(); }, 10));
  // It goes inactive at the start of the loop, not at the far end where the walk finished.
  EXPECT_LT(game::FlatDistance(ai->transform().position(), kWalkStart), 0.1f);
}

// Each test gets in the customer's way differently or makes it give up, then expects the same end:
// walking the street with no shop data and an empty list.
class NeverStuck : public ShopFixture {
 protected:
  NeverStuck() { DB::SetStoreLevel(1); }
  void ExpectBackOnTheStreet(CustomerAI* ai) {
    EXPECT_TRUE(In(ai, States(ai).walkState));
    EXPECT_FALSE(ai->shopDataAssigned);
    EXPECT_TRUE(ai->clotheTypesToBuy.empty());
    // This counts the whole shop, so the helper only suits tests with a single customer.
    EXPECT_EQ(DB::CustomersInShop, 0);
  }
};

TEST_F(NeverStuck, ACustomerFindingNoStandWithAStandPointLeaves) {
  game::Storage* stand = AddStand({0, 0, 6});
  Stock(*stand, ClotheDataType::Dress1, 2);
  // Cleared before ShopperWith refreshes the storages, so the customer meets a stocked stand with
  // nowhere to stand.
  stand->standPoints.clear();
  CustomerAI* ai = ShopperWith({0, 0, 9}, {ClotheDataType::Dress1});
  // No frame has been stepped yet: the customer turns back within the GoToShop call itself.
  ExpectBackOnTheStreet(ai);
  EXPECT_EQ(stand->products.size(), 2u);
}

// A stand at z 19.6 has its stand point at z 20.8, while the floor ends at 20.
TEST_F(NeverStuck, ACustomerWhoseStandPointCannotBeReachedLeaves) {
  // The stand point lies beyond the edge of the floor.
  game::Storage* stand = AddStand({0, 0, 19.6f});
  Stock(*stand, ClotheDataType::Dress1, 2);
  CustomerAI* ai = ShopperWith({0, 0, 9}, {ClotheDataType::Dress1});
  // Two frames are 0.04 s, so an unreachable point is given up at once and not after
  // kGiveUpSeconds.
  StepFrames(2, kStep);
  ExpectBackOnTheStreet(ai);
}

TEST_F(NeverStuck, AWalkThatMakesNoHeadwayIsGivenUp) {
  Stock(*AddStand({0, 0, 6}), ClotheDataType::Dress1, 2);
  CustomerAI* ai = ShopperWith({0, 0, -10}, {ClotheDataType::Dress1});
  // Set after ShopperWith has sent the customer off, so the walk is already under way when it
  // stalls.
  ai->agent->SetSpeed(0);  // rooted to the spot, as in a jam
  // Looks one second before the limit, then one second after it, to pin the limit down from both
  // sides.
  Seconds(CustomerAI::kGiveUpSeconds - 1);
  EXPECT_TRUE(In(ai, States(ai).GoToStorageState)) << "keeps trying for a while";
  Seconds(2);
  ExpectBackOnTheStreet(ai);
}

TEST_F(NeverStuck, ACustomerGivingUpAFittingRoomFreesIt) {
  Stock(*AddStand({0, 0, 6}), ClotheDataType::Dress1, 2);
  game::FittingRoom* room = AddFittingRoom({5, 0, 6});
  CustomerAI* ai = ShopperWith({0.5f, 0, 9}, {ClotheDataType::Dress1});
  ASSERT_TRUE(StepUntil([&] { return In(ai, States(ai).ShoppingState); }, 5));
  // Claims the room in this very call, before the customer has taken a step towards it. The room
  // is thus held by someone outside it, and LeaveShop has to release it all the same.
  States(ai).ShoppingState.FinishShopping(States(ai), false);
  ASSERT_TRUE(room->isOccupied);
  ai->LeaveShop();
  EXPECT_FALSE(room->isOccupied);
  ExpectBackOnTheStreet(ai);
}

// The state machine keeps the count of customers inside: a state re-entered (the queue moving up)
// counts once, and a customer sent back to the street twice is counted out once.
TEST_F(NeverStuck, TheStatesKeepTheCountOfCustomersInsideAndLogEachSwitch) {
  std::vector<std::string> lines;
  // The switches are logged at Debug level, so the minimum is lowered for this test and put back
  // to Info below.
  engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
  engine::Log::Sink previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Debug) lines.emplace_back(line);
  });
  CustomerAI* ai = AddCustomer({-3, 0, -2});
  // Stands for having been let in, so the counter states can be entered without stands or a
  // shopping list.
  ai->shopDataAssigned = true;
  auto& m = States(ai);
  m.SwitchState(m.GoToCounterState);
  m.SwitchState(m.GoToCounterLineState);
  m.SwitchState(m.GoToCounterLineState);
  // Read now because the two LeaveShop calls bring the count back to 0.
  const int inside = DB::CustomersInShop;
  ai->LeaveShop();
  ai->LeaveShop();
  // The test's sink writes to the local `lines`, so the previous one must be back before this
  // function ends.
  engine::Log::SetSink(std::move(previous));
  engine::Log::SetMinimumLevel(engine::LogLevel::Info);

  EXPECT_EQ(inside, 1);
  EXPECT_EQ(DB::CustomersInShop, 0);
  EXPECT_EQ(m.currentState->Name(), "C_WalkState");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Customer \"Customer_0\": C_GoToCounterLineState -> C_WalkState"),
            lines.end());
}

}  // namespace
