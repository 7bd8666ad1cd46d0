// Serving real customers at the real till of the shop scene: they queue, the player steps
// behind the counter, scans their goods, takes the card or cash and completes the payment on
// the panels, and the customers leave while the queue moves up.
#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/customers/CustomerTemplates.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/checkout/CheckoutItem.h"
#include "game/checkout/Money.h"
#include "game/checkout/MonitorUI.h"
#include "game/checkout/PaymentItem.h"
#include "game/core/DB.h"
#include "game/core/GameplayManager.h"
#include "game/core/EventsManager.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/CustomersManager.h"
#include "game/stock/ClotheData.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using game::ClotheDataType;
using game::CustomerAI;
using game::DB;
namespace E = game::EventsManager;

// Puts a player and customers into the loaded shop and offers the steps of a sale as helpers.
// Shopper() sends a customer with goods to the counter, ScanAndTakePayment() empties its goods and
// takes the card or cash, and PayOnThePanels() settles the bill. They have to be used in that
// order, as each relies on the state the one before left in the counter and the monitor.
// StepUntil() does the waiting between them.
class Serving : public testing_support::TestWorld {
 protected:
  Serving() {
    std::string error;
    EXPECT_TRUE(content::RegisterAll({}, error)) << error;
    // Set before the scene is loaded, so that it already starts up with the tutorial finished.
    game::DB::SetTutorialStep(game::GameplayManager::kLastTutorialStep + 1);  // its panels would cover the till
    world().LoadScene("Gameplay");
    driver.Step(3);
    // Looked up only after some frames of the scene. A missing object leaves a null pointer here,
    // which the test checks before it uses any helper.
    counter = E::DoFireGetCheckoutItem();
    manager = world().FindObjectOfType<game::CustomersManager>();
    monitor = world().FindObjectOfType<game::MonitorUI>();
  }

  // A customer of the shop who has taken these goods and heads for the counter.
  CustomerAI* Shopper(int template_, std::vector<ClotheDataType> goods) {
    // Created 1.5 to the side of the counter's front point and under the manager's container, so
    // the walk to the queue is short.
    engine::GameObject* root = engine::Instantiate(
        engine::Resources::Load(std::string(content::kCustomerPathStem) + " " + std::to_string(template_)),
        counter->frontPoint->transform().position() + engine::Vec3{1.5f, 0, 0}, {},
        &manager->AiContainer->transform());
    auto* ai = root->GetComponent<CustomerAI>();
    ai->SetData(*manager);
    driver.Step();
    // Set by hand, because this customer skips the shopping that normally comes before the
    // counter.
    ai->shopDataAssigned = true;
    for (ClotheDataType type : goods) {
      engine::GameObject* item = engine::Instantiate(
          engine::Resources::Load(content::ProductTemplatePath(type)), &ai->productGrabPoint->transform());
      // The goods hang on the customer's grab point but stay switched off while it carries them.
      item->SetActive(false);
      ai->shoppedProducts.emplace_back(item->GetComponent<game::ClotheData>());
    }
    // Comes last: the goods must be in the list before the customer sets off to have them scanned.
    ai->stateManager->SwitchState(ai->stateManager->GoToCounterState);
    return ai;
  }
  bool In(CustomerAI* ai, const game::CustomerBaseState& state) { return ai->stateManager->IsIn(state); }
  template <class F>
  bool StepUntil(F condition, float seconds) {
    // Counts simulated time in frames, not real time. The condition is tested before each step and
    // once more after the last, so one that comes true in the final frame still counts. Running
    // out of time returns false and leaves it to the caller to report it.
    for (float t = 0; t < seconds; t += driver.kFrame) {
      if (condition()) return true;
      driver.Step();
    }
    return condition();
  }

  // Scans the head's goods one by one as the player's taps do, then takes what it holds out.
  game::PaymentItem* ScanAndTakePayment(CustomerAI* head) {
    // The loop ends only when scanning has taken every product off the customer's list, so the
    // front item is a different one each time round.
    while (!head->shoppedProducts.empty()) {
      // The scan before must be over, or the next tap would come while the counter is still busy.
      EXPECT_TRUE(StepUntil([&] { return !counter->IsScanning(); }, 2));
      game::ClotheCounter& handle = *head->shoppedProducts.front()->clothe;
      EXPECT_TRUE(handle.touchInputObject->activeInHierarchy()) << "tappable on the counter";
      handle.Interact();
    }
    game::PaymentItem* payment = nullptr;
    EXPECT_TRUE(StepUntil(
        [&] {
          // Of the payment items the customer carries, the one held out is the one whose touch
          // object is active; the others are passed over.
          for (const auto& item : head->paymentItems)
            if (auto* p = item->GetComponent<game::PaymentItem>(); p && p->touchInputObject->activeSelf())
              payment = p;
          return payment != nullptr;
        },
        3));
    // Stays null if nothing was held out within 3 seconds; the caller asserts on the result.
    if (payment) payment->Interact();
    driver.Step();
    return payment;
  }

  void PayOnThePanels(game::PaymentMethod type) {
    if (type == game::PaymentMethod::Card) {
      // Types the bill as it is written: 9.85 becomes Key_9, Key_Point, Key_8, Key_5.
      for (char c : game::FormatMoney(monitor->totalBill))
        driver.Tap(std::string("GenericCanvas/CardPaymentUI/") +
                   (c == '.' ? std::string("Key_Point") : "Key_" + std::string(1, c)));
      driver.Tap("GenericCanvas/CardPaymentUI/OkayBtn");
      return;
    }
    // Rounds to whole cents, because a change of 0.15 held as a float can come out just under 15
    // when multiplied and would be cut to 14.
    long cents = std::lround(monitor->change * 100);
    // Goes from the largest value to the smallest and takes each as often as it fits: 10.15 is
    // paid out as Note_10, Coin_0.10 and Coin_0.05. The one-cent coin at the end brings any
    // remainder to zero. With no change due nothing is tapped but OkayBtn.
    for (const auto& [value, name] : {std::pair{10000L, "Note_100"},
                                      {5000L, "Note_50"},
                                      {2000L, "Note_20"},
                                      {1000L, "Note_10"},
                                      {500L, "Note_5"},
                                      {200L, "Coin_2"},
                                      {100L, "Coin_1"},
                                      {50L, "Coin_0.50"},
                                      {20L, "Coin_0.20"},
                                      {10L, "Coin_0.10"},
                                      {5L, "Coin_0.05"},
                                      {2L, "Coin_0.02"},
                                      {1L, "Coin_0.01"}})
      for (; cents >= value; cents -= value) driver.Tap(std::string("GenericCanvas/CashPaymentUI/") + name);
    driver.Tap("GenericCanvas/CashPaymentUI/OkayBtn");
  }

  // Initialized after the TestWorld base and before the constructor's body, which already steps
  // frames with it.
  testing_support::UiDriver driver{world()};
  // The scene owns these three objects; the fixture only points to them.
  game::CheckoutItem* counter = nullptr;
  game::CustomersManager* manager = nullptr;
  game::MonitorUI* monitor = nullptr;
};

TEST_F(Serving, ThreeCustomersAreServedInQueueOrderAndPayWhatTheirGoodsCost) {
  ASSERT_TRUE(counter && manager && monitor);
  // The prices are chosen to give bills with odd cents: 2.35 + 7.5 = 9.85 for the first customer,
  // 2.35 for the second and 2 * 7.5 = 15 for the third.
  DB::SetSellingPrice(ClotheDataType::MensShirt1, 2.35f);
  DB::SetSellingPrice(ClotheDataType::BlackSneakers, 7.5f);
  const std::vector<std::vector<ClotheDataType>> goods = {
      {ClotheDataType::MensShirt1, ClotheDataType::BlackSneakers},
      {ClotheDataType::MensShirt1},
      {ClotheDataType::BlackSneakers, ClotheDataType::BlackSneakers}};
  std::vector<CustomerAI*> queue;
  for (const auto& list : goods) {
    queue.push_back(Shopper(static_cast<int>(queue.size()) + 1, list));
    // Waits until each customer has joined before the next is created, so the order in the queue
    // is the order of this list.
    ASSERT_TRUE(StepUntil([&] { return counter->waitingCustomers.size() == queue.size(); }, 30));
  }
  EXPECT_EQ(counter->Head(), queue[0]);

  counter->Interact();
  // Gives the player 90 frames to get behind the counter before serving begins.
  driver.Step(90);
  const float startCash = DB::Cash();
  const float bills[] = {9.85f, 2.35f, 15.0f};
  for (int served = 0; served < 3; ++served) {
    SCOPED_TRACE(served);
    CustomerAI* head = queue[static_cast<size_t>(served)];
    // Being first in the queue is not enough: customerSet must hold too before the goods can be
    // scanned.
    ASSERT_TRUE(StepUntil([&] { return counter->Head() == head && counter->customerSet; }, 30));
    game::PaymentItem* payment = ScanAndTakePayment(head);
    ASSERT_NE(payment, nullptr);
    EXPECT_FLOAT_EQ(monitor->totalBill, bills[served]);
    PayOnThePanels(payment->type);
    EXPECT_EQ(DB::TotalCustomers(), served + 1);
    EXPECT_TRUE(In(head, head->stateManager->walkState)) << "heads back to the street";
    // After the first sale two customers are left, and each must have moved up one place: the
    // second to stand point 0 and the third to 1. The count of taken places drops to 2 with them.
    if (served == 0) {
      ASSERT_EQ(counter->waitingCustomers.size(), 2u);
      EXPECT_EQ(queue[1]->checkoutCounterPoint, counter->customerStandPoints[0]);
      EXPECT_EQ(queue[2]->checkoutCounterPoint, counter->customerStandPoints[1]);
      EXPECT_EQ(counter->cusStandPointsCount, 2);
    }
  }
  // A small tolerance, since the cash is a float that was added to in three steps; together the
  // bills make 27.2.
  EXPECT_NEAR(DB::Cash(), startCash + 9.85f + 2.35f + 15.0f, 1e-3f);
  EXPECT_FLOAT_EQ(DB::StrLvlBar_Amount(), 0.3f);
  EXPECT_EQ(DB::CustomersInShop, 0);
  EXPECT_EQ(counter->cusStandPointsCount, 0);
  EXPECT_NE(driver.Find("GenericCanvas/LeaveCounterBtn"), nullptr) << "free to leave once all have paid";
}

}  // namespace
