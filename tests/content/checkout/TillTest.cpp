/*
 * Puts the scene's till through whole sales. Events fired into `EventsManager` stand for scans,
 * payments and the counter button, while `UiDriver` taps stand for the player's touches. Outcomes
 * are read back from the displayed text, from whether `Find` still returns a panel, and from the
 * cash held in `DB`. The tests share a fixture that registers the content before it loads the
 * scene, and the expected sums build on the 50.00 the top bar starts with.
 */
#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/checkout/Denominations.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/checkout/CashGenerator.h"
#include "game/checkout/CheckoutItem.h"
#include "game/checkout/Money.h"
#include "game/checkout/MonitorUI.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "game/player/Pl_Controller.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using game::DB;
using game::PaymentMethod;
namespace E = game::EventsManager;

constexpr const char* kMonitor = "Environment/Counter/Monitor";

// A gameplay day with the till's monitor, tray and payment panels as the player meets them.
class Till : public testing_support::TestWorld {
 protected:
  Till() {
    std::string error;
    EXPECT_TRUE(content::RegisterAll({}, error)) << error;
    game::DB::SetTutorialStep(game::GameplayManager::kLastTutorialStep + 1);  // its panels would cover the till
    world().LoadScene("Gameplay");
    driver.Step(3);
    monitor = driver.Find(kMonitor)->GetComponent<game::MonitorUI>();
  }
  // Returns the marker "<hidden>" when `Find` yields nothing, so a missing object fails as a
  // readable text mismatch. A found object must carry one of the two text components: `Text` is
  // tried first, then `WorldText` is used unchecked.
  std::string Shown(const std::string& path) {
    engine::GameObject* o = driver.Find(path);
    if (!o) return "<hidden>";
    if (auto* text = o->GetComponent<engine::Text>()) return text->text();
    return o->GetComponent<engine::WorldText>()->text();
  }
  // The buttons that make up an amount, largest first.
  static std::vector<std::string> ChangeButtons(float amount) {
    std::vector<std::string> taps;
    // Whole cents keep the repeated subtraction exact; a float remainder could drift and miss the
    // last coin.
    long cents = std::lround(amount * 100);
    // Greedy: takes each value as often as it fits, so the list must run from largest to smallest.
    // `cents` is captured by reference, so a second call carries on with the remainder. Were a
    // list to hold 20, 10 and 5, 37.70 would take one of each and leave 2.70. An amount that
    // rounds to 0 cents would never end the inner loop.
    const auto take = [&](std::span<const content::Denomination> list, const char* prefix) {
      for (const content::Denomination& d : list)
        for (const long value = std::lround(d.amount * 100); cents >= value; cents -= value)
          taps.push_back(prefix + std::string(d.caption));
    };
    // Notes must go first, or the coins would use up the whole amount. A remainder below the
    // smallest coin is dropped without notice.
    take(content::Notes(), "GenericCanvas/CashPaymentUI/Note_");
    take(content::Coins(), "GenericCanvas/CashPaymentUI/Coin_");
    return taps;
  }

  // Initialised after the `TestWorld` base and before the constructor body, so `world()` already
  // exists and the body can use the driver.
  testing_support::UiDriver driver{world()};
  game::MonitorUI* monitor = nullptr;
};

TEST_F(Till, TheTopBarShowsTheStartingState) {
  EXPECT_EQ(Shown("TopBarCanvas/Cash/Value"), "50.00");
  EXPECT_EQ(Shown("TopBarCanvas/Energy/Value"), "100");
  EXPECT_EQ(Shown("TopBarCanvas/StoreLevel/Value"), "1");
}

TEST_F(Till, APaymentTypedOnTheCardPad) {
  E::DOFireOnProductScanned(10);
  E::DOFireOnProductScanned(2.3f);
  EXPECT_EQ(Shown(std::string(kMonitor) + "/TotalPanel/TotalBill"), "12.30");
  E::DOFireOnPaymentRecieved(PaymentMethod::Card);
  driver.Step();
  EXPECT_NE(driver.Find(std::string(kMonitor) + "/CardPanel"), nullptr);
  // Types 13.4 against a bill of 12.30, to go over it on purpose.
  for (const char* key : {"Key_1", "Key_3", "Key_Point", "Key_4"})
    driver.Tap(std::string("GenericCanvas/CardPaymentUI/") + key);
  EXPECT_EQ(Shown("GenericCanvas/CardPaymentUI/Display/Amount"), "13.4");
  driver.Tap("GenericCanvas/CardPaymentUI/OkayBtn");
  EXPECT_NE(driver.Find("GenericCanvas/CardPaymentUI"), nullptr) << "more than the bill is refused";
  // Each tap removes one character: "13.4" becomes "13.", "13" and then "1". The next three keys
  // make it "12.3", which equals the bill.
  driver.Tap("GenericCanvas/CardPaymentUI/RemoveBtn");
  driver.Tap("GenericCanvas/CardPaymentUI/RemoveBtn");
  driver.Tap("GenericCanvas/CardPaymentUI/RemoveBtn");
  driver.Tap("GenericCanvas/CardPaymentUI/Key_2");
  driver.Tap("GenericCanvas/CardPaymentUI/Key_Point");
  driver.Tap("GenericCanvas/CardPaymentUI/Key_3");
  driver.Tap("GenericCanvas/CardPaymentUI/OkayBtn");
  EXPECT_EQ(driver.Find("GenericCanvas/CardPaymentUI"), nullptr);
  // The starting 50 plus the bill of 12.30.
  EXPECT_FLOAT_EQ(DB::Cash(), 62.3f);
  EXPECT_EQ(Shown("TopBarCanvas/Cash/Value"), "62.30");
  EXPECT_EQ(Shown(std::string(kMonitor) + "/TotalPanel/TotalBill"), "0.00");
  EXPECT_EQ(driver.Find(std::string(kMonitor) + "/CardPanel"), nullptr);
  // Okay was tapped twice, but the refused attempt must not count.
  EXPECT_EQ(DB::SLB_CstmrsAmount(), 1);
}

TEST_F(Till, ChangeHandedBackWithNotesAndCoins) {
  E::DOFireOnProductScanned(12.3f);
  E::DOFireOnPaymentRecieved(PaymentMethod::Cash);
  driver.Step();
  // Read from the monitor instead of being written here, so the test holds whatever sum the
  // customer hands over.
  const float change = monitor->change;
  EXPECT_EQ(Shown(std::string(kMonitor) + "/CashPanel/Change"), game::FormatMoney(change));
  driver.Tap("GenericCanvas/CashPaymentUI/Note_100");
  EXPECT_EQ(monitor->ReturnedText->color, game::MonitorUI::kRefusedColor) << "more than 50 too much";
  // Clears the 100 note; otherwise the taps below would add to it and the returned sum could not
  // match the change.
  driver.Tap("GenericCanvas/CashPaymentUI/ResetBtn");
  const std::vector<std::string> taps = ChangeButtons(change);
  for (const std::string& button : taps) driver.Tap(button);
  EXPECT_EQ(Shown(std::string(kMonitor) + "/CashPanel/Returned"), game::FormatMoney(change));
  EXPECT_EQ(monitor->ReturnedText->color, game::MonitorUI::kAcceptedColor);
  auto* tray = driver.Find("Environment/Counter/ChangeTray")->GetComponent<game::CashGenerator>();
  EXPECT_EQ(tray->change.size(), taps.size()) << "a piece on the tray for every note and coin";
  driver.Tap("GenericCanvas/CashPaymentUI/OkayBtn");
  EXPECT_EQ(driver.Find("GenericCanvas/CashPaymentUI"), nullptr);
  // Cash grows by the bill alone, 50 + 12.30, because the change went back to the customer.
  EXPECT_FLOAT_EQ(DB::Cash(), 62.3f);
  EXPECT_TRUE(tray->change.empty());
}

TEST_F(Till, TheLeaveButtonLeavesTheTillAndHides) {
  // Subscribes while enabled and unsubscribes when disabled, so the event does not keep a handler
  // for a listener that is gone.
  struct Listener : engine::Component {
    int left = 0;
    void OnEnable() override { E::OnLeaveCheckoutCounter.Add(this, &Listener::Left); }
    void OnDisable() override { E::OnLeaveCheckoutCounter.Remove(this, &Listener::Left); }
    void Left() { ++left; }
  };
  auto* listener = world().CreateObject("Listener")->AddComponent<Listener>();
  E::DOFireOnCheckoutCounterBtn(true);
  driver.Tap("GenericCanvas/LeaveCounterBtn");
  EXPECT_EQ(listener->left, 1);
  EXPECT_EQ(driver.Find("GenericCanvas/LeaveCounterBtn"), nullptr);
  // The second round expects exactly 2: a button that hooked itself up again on each showing would
  // push the count higher.
  E::DOFireOnCheckoutCounterBtn(true);
  driver.Tap("GenericCanvas/LeaveCounterBtn");
  EXPECT_EQ(listener->left, 2) << "shown again, it works again";
}

TEST_F(Till, ThePlayerStepsBehindTheCounterAndLeavesWithTheButton) {
  game::CheckoutItem* counter = E::DoFireGetCheckoutItem();
  ASSERT_NE(counter, nullptr);
  ASSERT_TRUE(counter->p_Controller) << "the counter found the player";
  counter->Interact();
  // Gives the player time to reach the start point before its position is compared.
  StepSeconds(1.5f);
  const engine::Vec3 till = driver.Find("Environment/Counter/StartPoint")->transform().position();
  EXPECT_EQ(counter->p_Controller->transform().position(), till);
  EXPECT_FALSE(counter->p_Controller->isControllable);
  driver.Tap("GenericCanvas/LeaveCounterBtn");
  StepSeconds(1.5f);
  EXPECT_TRUE(counter->p_Controller->isControllable);
  EXPECT_TRUE(counter->counterCollider->enabled());
}

TEST_F(Till, EveryButtonOfThePanelsLiesInsideItsPanelApartFromTheOthers) {
  E::DOFireOnEnablePaymentUI(PaymentMethod::Card);
  E::DOFireOnEnablePaymentUI(PaymentMethod::Cash);
  // No frame is stepped after the panels open, so the layout is brought up to date by hand before
  // any rectangle is read.
  driver.ui().UpdateLayout();
  for (const char* path : {"GenericCanvas/CardPaymentUI", "GenericCanvas/CashPaymentUI"}) {
    SCOPED_TRACE(path);
    engine::GameObject* panel = driver.Find(path);
    const engine::UiRect area = panel->GetComponent<engine::RectTransform>()->screenRect();
    std::vector<engine::Button*> buttons = panel->GetComponentsInChildren<engine::Button>();
    // Without a minimum, a panel with no buttons would pass the loops below unchecked.
    EXPECT_GE(buttons.size(), 12u);
    for (size_t i = 0; i < buttons.size(); ++i) {
      const engine::UiRect a = buttons[i]->gameObject().GetComponent<engine::RectTransform>()->screenRect();
      // The intersection equals the button's own rectangle only when no part of it lies outside
      // the panel.
      EXPECT_EQ(a.Intersect(area), a) << buttons[i]->gameObject().name << " sticks out";
      // Starting at `i + 1` compares each pair once and never a button with itself.
      for (size_t j = i + 1; j < buttons.size(); ++j) {
        const engine::UiRect b = buttons[j]->gameObject().GetComponent<engine::RectTransform>()->screenRect();
        // Buttons may touch: one spanning 0 to 100 and the next 100 to 200 share a width of 0,
        // which passes.
        const engine::UiRect both = a.Intersect(b);
        EXPECT_TRUE(both.width <= 0 || both.height <= 0)
            << buttons[i]->gameObject().name << " overlaps " << buttons[j]->gameObject().name;
      }
    }
  }
}

}  // namespace
