// Customers at the stands: finding the wanted product, refusing dear ones, taking items, and where
// they go once the list is used up.
#include <string>

#include "tests/game/customers/CustomerFixture.h"

namespace {

using customer_fixtures::ShopFixture;
using game::ClotheDataType;
using game::CustomerAI;
using game::DB;

// The fixture stocks this type alone, so the two below stand for products that no stand has. Two
// missing types let the tests see the order in which they are dropped.
constexpr ClotheDataType kOnStand = ClotheDataType::Dress1;
constexpr ClotheDataType kMissing = ClotheDataType::MensJacket1;
constexpr ClotheDataType kAlsoMissing = ClotheDataType::Skirt1;

std::string Thought(ClotheDataType type, const char* text) {
  return std::string(game::DisplayName(type)) + " " + text;
}

// One stand with three dresses, at settings where a customer's price limit applies. Prices and
// Finishing build on it, so their cases start with this same stock.
class Shopping : public ShopFixture {
 protected:
  Shopping() {
    DB::SetStoreLevel(1);
    // The price cases show steps 7 and 8 accepting any price tried there. Step 20 is one where
    // dear goods are refused.
    DB::SetTutorialStep(20);
    stand = AddStand({0, 0, 6});
    items = Stock(*stand, kOnStand, 3);
  }
  // A customer let in just in front of the stand, once it stands there shopping.
  CustomerAI* ShopperAtStand(std::vector<ClotheDataType> list) {
    // The customer starts 3 units in front of the stand, z 9 against 6, so the walk is short.
    CustomerAI* ai = ShopperWith({0.5f, 0, 9}, std::move(list));
    // Waits only until the walk to the stand is over. What follows may be shopping or, with
    // nothing found, failure, so callers assert the state themselves. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(StepUntil([&] { return !In(ai, States(ai).GoToStorageState); }, 5));
    return ai;
  }
  game::Storage* stand;
  std::vector<game::ClotheData*> items;
};

TEST_F(Shopping, WalksToTheStandFacesItAndTakesTheItemIntoTheBag) {
  CustomerAI* ai = ShopperAtStand({kOnStand});
  ASSERT_TRUE(In(ai, States(ai).ShoppingState));
  EXPECT_TRUE(ai->shoppingBag->activeSelf());
  EXPECT_LE(game::FlatDistance(ai->transform().position(), stand->standPoints[0]->transform().position()),
            0.5f);

  ASSERT_TRUE(StepUntil([&] { return !ai->shoppedProducts.empty(); }, 2));
  game::ClotheData* taken = ai->shoppedProducts[0].get();
  // The items were stocked in order, so the last one sits highest. Taking from the top leaves two
  // on the stand.
  EXPECT_EQ(taken, items.back()) << "the rack gives its highest occupied point";
  EXPECT_EQ(taken->transform().parent(), &ai->productGrabPoint->transform());
  EXPECT_EQ(stand->products.size(), 2u);
  EXPECT_LT(engine::Quat::Angle(ai->transform().rotation(), stand->standPoints[0]->transform().rotation()),
            5.0f)
      << "turned to the stand point's facing";
  EXPECT_TRUE(taken->gameObject().activeSelf()) << "in the hand";

  // The item stays visible in the hand until the bagging time is over. The extra 0.1 carries the
  // test past that moment.
  Seconds(game::C_ShoppingState::kBaggingTime + 0.1f);
  EXPECT_FALSE(taken->gameObject().activeSelf()) << "in the bag";
  EXPECT_TRUE(ai->clotheTypesToBuy.empty());
  // With one item bagged and the list used up, the next state depends on favour. The test
  // therefore rules out only the two states that would be wrong.
  EXPECT_FALSE(In(ai, States(ai).ShoppingState));
  EXPECT_FALSE(In(ai, States(ai).ShopFailState));
}

TEST_F(Shopping, AProductOnNoStandLosesAllItsRepeatsAtOnce) {
  CustomerAI* ai = ShopperAtStand({kMissing, kOnStand, kMissing, kAlsoMissing});
  ASSERT_TRUE(In(ai, States(ai).ShoppingState));
  // The first lookup fails for kMissing and removes both of its entries. kAlsoMissing stays, as
  // its turn has not come yet.
  EXPECT_EQ(ai->clotheTypesToBuy, (std::vector<ClotheDataType>{kOnStand, kAlsoMissing}));
  EXPECT_EQ(ai->thought->type, Thought(kMissing, "is not here"));

  // Having taken one item, the customer goes on to the counter though the last entry is missing.
  ASSERT_TRUE(StepUntil([&] { return ai->clotheTypesToBuy.empty(); }, 5));
  EXPECT_EQ(ai->thought->type, Thought(kAlsoMissing, "is not here"));
  EXPECT_EQ(ai->shoppedProducts.size(), 1u);
  EXPECT_FALSE(In(ai, States(ai).ShopFailState));
  // The customer still counts as in the shop, because one item in the bag is enough to go on and
  // pay.
  EXPECT_EQ(DB::CustomersInShop, 1);
}

TEST_F(Shopping, NothingFoundLeavesAngryAndFreesItsPlaceInTheShop) {
  // kMissing takes two entries with it, then kAlsoMissing goes as well. The list ends empty with
  // nothing in the bag, which is what leads to the fail state.
  CustomerAI* ai = ShopperAtStand({kMissing, kAlsoMissing, kMissing});
  EXPECT_TRUE(In(ai, States(ai).ShopFailState));
  EXPECT_TRUE(ai->clotheTypesToBuy.empty());
  // A customer who found nothing gives this flag up. A thief keeps it, and so stays out for the
  // day.
  EXPECT_FALSE(ai->shopDataAssigned);
  EXPECT_EQ(DB::CustomersInShop, 0);
  EXPECT_EQ(ai->thought->type, Thought(kAlsoMissing, "is not here")) << "the last dropped type is named";

  Seconds(game::C_ShopFailState::kAngryTime + 0.1f);
  EXPECT_TRUE(In(ai, States(ai).walkState)) << "walks out to the street";
}

// A price, given as a share of the item's maximum, with the favour and tutorial step that decide
// whether it is accepted.
struct PriceCase {
  const char* name;
  float priceShare;  // of the maximum price
  bool favourable;
  int tutorialStep;
  bool bought;
};

class Prices : public Shopping, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(Prices, RefusedFromNineTenthsOfTheMaximumUnlessInFavour) {
  const PriceCase& c = GetParam();
  // Replaces the step 20 that the fixture's constructor has set.
  DB::SetTutorialStep(c.tutorialStep);
  const float maximum = items.back()->maximum_price;
  DB::SetSellingPrice(kOnStand, c.priceShare * maximum);
  CustomerAI* ai = ShopperAtStand({kOnStand});
  ASSERT_TRUE(In(ai, States(ai).ShoppingState));
  // Forced once shopping has begun and before the reach time is over, so the case and not chance
  // settles whether the item is taken.
  States(ai).ShoppingState.randomnessIsInFavor = c.favourable;
  Seconds(game::C_ShoppingState::kReachTime + 0.1f);

  if (c.bought) {
    EXPECT_EQ(ai->shoppedProducts.size(), 1u);
    EXPECT_EQ(stand->products.size(), 2u);
    return;
  }
  EXPECT_TRUE(ai->shoppedProducts.empty());
  EXPECT_EQ(stand->products.size(), 3u) << "a refused item stays on its rack";
  EXPECT_EQ(ai->thought->type, Thought(kOnStand, "is too dear"));
  EXPECT_TRUE(In(ai, States(ai).ShopFailState)) << "refused everything it wanted";
  EXPECT_EQ(DB::CustomersInShop, 0);
}

// The limit itself already counts as too dear: with a maximum of 100, a price of 90 is refused and
// 89 is paid. Favour, or tutorial step 7 or 8, lets even the full maximum through.
const PriceCase kPriceCases[] = {
    {"ExactlyNineTenths", game::C_ShoppingState::kTooDearShare, false, 20, false},
    {"AtTheMaximum", 1, false, 20, false},
    {"JustBelowNineTenths", game::C_ShoppingState::kTooDearShare - 0.01f, false, 20, true},
    {"InFavourAtTheMaximum", 1, true, 20, true},
    {"TutorialStep7", 1, false, 7, true},
    {"TutorialStep8", 1, false, 8, true},
};

// The case's name becomes part of the test's name. GoogleTest wants such names unique and free of
// spaces, so new cases must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, Prices, ::testing::ValuesIn(kPriceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a customer goes with a used-up list. CounterNoRoom is also the counter, but with the
// thought that no fitting room was free.
enum class Next { Fitting, Counter, CounterNoRoom, Thief };

// The defaults meet every thief condition tried here, so a case names only what differs from them.
struct FinishCase {
  const char* name;
  bool favourable;
  bool fittingRoom = false;
  bool roomTaken = false;
  int firstDay = 1;
  int served = 30;
  bool thiefAlready = false;
  bool canBecomeThief = true;
  Next expected;
};

class Finishing : public Shopping, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(Finishing, GoesToTheFittingRoomTheCounterOrOffAsAThief) {
  const FinishCase& c = GetParam();
  // The room has to stand, and be marked as taken, before shopping finishes, because that is when
  // one is looked for.
  game::FittingRoom* room = c.fittingRoom ? AddFittingRoom({6, 0, 6}) : nullptr;
  if (room) room->isOccupied = c.roomTaken;
  CustomerAI* ai = ShopperAtStand({kOnStand});
  ASSERT_TRUE(In(ai, States(ai).ShoppingState));
  // After the manager has drawn the day's thief rule at its start.
  DB::SetFirstDay(c.firstDay);
  DB::SetTotalCustomers(c.served);
  // With a target of 12, the default of 30 served is enough and the case with 11 falls one short.
  DB::ThiefCstmrsTarget = 12;
  DB::ThiefCstmrEnabled = c.thiefAlready;
  ai->canBecomeThief = c.canBecomeThief;

  // Called directly with the favour as an argument, so the outcome does not hang on a random draw.
  States(ai).ShoppingState.FinishShopping(States(ai), c.favourable);

  auto& s = States(ai);
  switch (c.expected) {
    case Next::Fitting:
      EXPECT_TRUE(In(ai, s.GoToFittingState));
      EXPECT_EQ(ai->fittingRoom.get(), room);
      // The room is claimed as soon as the customer sets out for it, so that nobody else heads for
      // the same one.
      EXPECT_TRUE(room->isOccupied);
      break;
    case Next::CounterNoRoom:
      EXPECT_TRUE(In(ai, s.GoToCounterState));
      // The text begins with a space because no product name stands before it.
      EXPECT_EQ(ai->thought->type, " no room free");
      break;
    case Next::Counter:
      EXPECT_TRUE(In(ai, s.GoToCounterState));
      // Going to the counter neither sets nor clears the day's thief flag.
      EXPECT_EQ(DB::ThiefCstmrEnabled, c.thiefAlready);
      EXPECT_EQ(DB::CustomersInShop, 1);
      break;
    case Next::Thief:
      EXPECT_TRUE(In(ai, s.ThiefState));
      EXPECT_TRUE(DB::ThiefCstmrEnabled);
      // A thief stops counting as a customer in the shop at once, while still on the way out.
      EXPECT_EQ(DB::CustomersInShop, 0);
      EXPECT_TRUE(ai->thiefItem->activeSelf());
      EXPECT_TRUE(ai->shopDataAssigned) << "a thief is not let in again today";
      break;
  }
}

// Without favour the customer wants a fitting room. With favour it turns thief, unless one
// condition fails; each of the last four cases breaks exactly one.
const FinishCase kFinishCases[] = {
    {.name = "FreeFittingRoom", .favourable = false, .fittingRoom = true, .expected = Next::Fitting},
    {.name = "FittingRoomTaken",
     .favourable = false,
     .fittingRoom = true,
     .roomTaken = true,
     .expected = Next::CounterNoRoom},
    {.name = "NoFittingRoom", .favourable = false, .expected = Next::CounterNoRoom},
    {.name = "ThiefConditionsMet", .favourable = true, .expected = Next::Thief},
    {.name = "FirstDayNoThief", .favourable = true, .firstDay = 0, .expected = Next::Counter},
    {.name = "TooFewServed", .favourable = true, .served = 11, .expected = Next::Counter},
    {.name = "ThiefAlreadyToday", .favourable = true, .thiefAlready = true, .expected = Next::Counter},
    {.name = "MayNotBecomeThief", .favourable = true, .canBecomeThief = false, .expected = Next::Counter},
};

INSTANTIATE_TEST_SUITE_P(Cases, Finishing, ::testing::ValuesIn(kFinishCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shopping, ATriedOnFittingRoomIsClosedWhileInUseAndFreedOnTheWayOut) {
  game::FittingRoom* room = AddFittingRoom({5, 0, 6});
  CustomerAI* ai = ShopperAtStand({kOnStand});
  States(ai).ShoppingState.FinishShopping(States(ai), false);
  ASSERT_TRUE(In(ai, States(ai).GoToFittingState));

  ASSERT_TRUE(StepUntil([&] { return States(ai).InFittingRoomState.isInside; }, 6));
  EXPECT_LT(game::FlatDistance(ai->transform().position(), room->insidePoint->transform().position()), 0.05f)
      << "inside the cubicle, off the navigation mesh";
  EXPECT_TRUE(room->isOccupied);
  // The cubicle lies off the navigation mesh, so the agent must be off while the customer stands
  // there. It is on again by the walk to the counter.
  EXPECT_FALSE(ai->agent->enabled());

  Seconds(game::C_InFittingRoomState::kTryOnTime + 0.05f);
  EXPECT_TRUE(In(ai, States(ai).OutFittingRoomState));
  EXPECT_FALSE(room->isOccupied) << "free as soon as the customer leaves it";

  ASSERT_TRUE(StepUntil([&] { return In(ai, States(ai).GoToCounterState); }, 2));
  EXPECT_TRUE(ai->agent->enabled());
  // The customer lets go of the room, which may by then belong to someone else.
  EXPECT_FALSE(ai->fittingRoom);
}

TEST_F(Shopping, RaisingTheStoreLevelLengthensTheNextListsAtOnce) {
  CustomerAI* ai = AddCustomer(kWalkStart);
  EXPECT_EQ(ai->buyProductsRange, (game::BuyRange{1, 3}));
  // No frame is stepped after this, so the new level must reach customers that already exist right
  // away: from 1 to 3 products up to 4 to 6.
  DB::SetStoreLevel(4);
  EXPECT_EQ(ai->buyProductsRange, (game::BuyRange{4, 6}));
}

}  // namespace
