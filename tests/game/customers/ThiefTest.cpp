// The day's thief: who turns thief, escaping with the goods, and being stopped by a tap.
#include <vector>

#include "game/player/Pl_Controller.h"
#include "game/stock/ItemSpawner.h"
#include "tests/game/customers/CustomerFixture.h"

namespace {

using customer_fixtures::ShopFixture;
using game::ClotheDataType;
using game::CustomerAI;
using game::DB;

// Keeps every alarm signal in order, so a test can tell one raise from two. Adding and removing
// the listener go in pairs, or the event would go on calling a destroyed component.
class AlarmLog : public engine::Component {
 public:
  std::vector<bool> raised;
  void OnEnable() override { game::EventsManager::OnThiefUpdate.Add(this, &AlarmLog::Record); }
  void OnDisable() override { game::EventsManager::OnThiefUpdate.Remove(this, &AlarmLog::Record); }
  void Record(bool on) { raised.push_back(on); }
};

class Thief : public ShopFixture {
 protected:
  Thief() {
    DB::SetStoreLevel(1);
    DB::SetTutorialStep(20);
    Stock(*AddStand({0, 0, 6}), ClotheDataType::Dress1, 3);
    // Made before any customer, so that the log catches the first alarm too.
    alarm = world().CreateObject("Alarm")->AddComponent<AlarmLog>();
  }
  // A customer who has bagged two items and turns thief.
  CustomerAI* TurnedThief() {
    CustomerAI* ai = ShopperWith({0.5f, 0, 9}, {ClotheDataType::Dress1, ClotheDataType::Dress1});
    // Waits for both items before the thief conditions are set, so the thief has two goods to
    // lose. The stand holds three.
    EXPECT_TRUE(StepUntil([&] { return ai->shoppedProducts.size() == 2; }, 10));
    DB::SetFirstDay(1);
    DB::SetTotalCustomers(30);
    DB::ThiefCstmrsTarget = 12;
    DB::ThiefCstmrEnabled = false;
    EXPECT_TRUE(StepUntil([&] { return !In(ai, States(ai).ShoppingState); }, 3));
    // Leaving the shopping state may have led elsewhere by chance. In that case shopping is
    // finished once more, this time with favour, which makes a thief under the conditions set
    // above.
    if (!In(ai, States(ai).ThiefState)) States(ai).ShoppingState.FinishShopping(States(ai), true);
    EXPECT_TRUE(In(ai, States(ai).ThiefState));
    return ai;
  }
  AlarmLog* alarm;
};

TEST_F(Thief, AThiefWhoGetsAwayTakesTheGoodsOutOfTheGame) {
  CustomerAI* ai = TurnedThief();
  // Handles, not plain pointers: they read as false once their item is destroyed, and this copy
  // outlives the customer's own list.
  std::vector<engine::Handle<game::ClotheData>> goods(ai->shoppedProducts.begin(), ai->shoppedProducts.end());
  EXPECT_EQ(alarm->raised, std::vector<bool>{true});
  EXPECT_EQ(DB::CustomersInShop, 0);
  EXPECT_TRUE(ai->anim->GetBool(CustomerAI::kSneaking));
  EXPECT_FLOAT_EQ(ai->agent->speed(), game::C_ThiefState::kSneakSpeed);
  EXPECT_FALSE(ai->shoppingBag->activeSelf());
  EXPECT_TRUE(ai->thiefDisguise->activeSelf()) << "a thief is told apart at a glance";

  ASSERT_TRUE(StepUntil([&] { return In(ai, States(ai).walkState); }, 40));
  // The alarm goes off exactly once and is ended exactly once, by the escape.
  EXPECT_EQ(alarm->raised, (std::vector<bool>{true, false}));
  for (const auto& item : goods) EXPECT_FALSE(item) << "destroyed";
  EXPECT_FALSE(ai->thiefItem->activeSelf());
  EXPECT_FALSE(ai->thiefDisguise->activeSelf());
  EXPECT_LT(game::FlatDistance(ai->transform().position(), kWalkStart), 0.5f);
  EXPECT_TRUE(ai->shopDataAssigned) << "not let in again today";
  EXPECT_FALSE(trigger->TryAdmit(*ai, true));

  // Nobody else turns thief today.
  CustomerAI* next = ShopperWith({0.5f, 0, 9}, {ClotheDataType::Dress1});
  ASSERT_TRUE(StepUntil([&] { return In(next, States(next).ShoppingState); }, 5));
  // All else favours a second thief, but the day's flag is still set from the first, so this
  // customer goes to pay.
  States(next).ShoppingState.FinishShopping(States(next), true);
  EXPECT_TRUE(In(next, States(next).GoToCounterState));
}

TEST_F(Thief, ATappedThiefFallsAndDropsItsGoodsOnTheFloor) {
  CustomerAI* ai = TurnedThief();
  std::vector<engine::Handle<game::ClotheData>> goods(ai->shoppedProducts.begin(), ai->shoppedProducts.end());
  // Gives dropped goods a known parent, which the checks below compare with.
  spawner->clotheDataParent = world().CreateObject("LooseItems");
  auto* controller = world().CreateObject("Player")->AddComponent<game::Pl_Controller>();
  // Only the controllable flag matters here, so the component itself is kept from running.
  controller->SetEnabled(false);
  controller->isControllable = true;
  Seconds(1);
  auto* tap = ai->thiefItem->GetComponent<game::ThiefItem>();
  ASSERT_TRUE(tap->isActiveAndEnabled());
  tap->p_Controller = controller;

  tap->Interact();
  EXPECT_TRUE(In(ai, States(ai).FallState));
  EXPECT_FALSE(controller->isControllable);
  EXPECT_TRUE(ai->shoppedProducts.empty());
  for (const auto& item : goods) {
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->gameObject().activeSelf()) << "lies on the floor";
    EXPECT_EQ(item->transform().parent(), &spawner->clotheDataParent->transform()) << "a loose item";
    // Goods that were in the bag must lie on the floor at full size.
    EXPECT_EQ(item->transform().localScale(), engine::Vec3::One());
  }

  // The player's freeze ends before the fall does: controls are back while the thief still lies
  // there.
  Seconds(game::ThiefItem::kFreezeTime + 0.05f);
  EXPECT_TRUE(controller->isControllable);
  EXPECT_FALSE(ai->thiefItem->activeSelf());
  EXPECT_TRUE(In(ai, States(ai).FallState));
  // Steps the rest of the fall. Together with the wait above this makes kFallTime plus 0.05, just
  // past its end.
  Seconds(game::C_FallState::kFallTime - game::ThiefItem::kFreezeTime);
  EXPECT_TRUE(In(ai, States(ai).walkState));
  EXPECT_EQ(alarm->raised.back(), false);
  EXPECT_TRUE(ai->shopDataAssigned);
  // Unlike after an escape, the handles must still point to living items.
  for (const auto& item : goods) EXPECT_TRUE(item) << "the goods stay in the shop";
}

}  // namespace
