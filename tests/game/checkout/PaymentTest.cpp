/*
 * Runs sales through the card pad, the change panel and the till's monitor together, linked by
 * global events. Scans add up on the monitor; a payment event makes it open the matching panel
 * through the canvas and send it the amounts. Confirming a panel either credits the shop's cash
 * and reports a completed sale, or shows a message and stays open. The listener records messages,
 * completions and event order, so the tests can check what was announced as well as the stored
 * cash.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"
#include "game/checkout/CardPaymentUI.h"
#include "game/checkout/CashPaymentUI.h"
#include "game/checkout/MonitorUI.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayCanvasManager.h"
#include "tests/game/checkout/TillFixtures.h"
#include "tests/support/TestWorld.h"

namespace {

using game::DB;
using game::PaymentMethod;
namespace E = game::EventsManager;

constexpr const char* kRefused = "Wrong amount entered!";

// The gameplay canvas with the two payment panels and the till's monitor, wired as the templates
// wire them.
class Payment : public testing_support::TestWorld {
 protected:
  Payment() {
    listener = world().CreateObject("Listener")->AddComponent<till_fixtures::TillListener>();
    engine::GameObject* canvasRoot = world().CreateObject("GenericCanvas");
    canvas = canvasRoot->AddComponent<game::GameplayCanvasManager>();

    engine::GameObject* cardPanel = world().CreateObject("CardPaymentUI", &canvasRoot->transform());
    card = cardPanel->AddComponent<game::CardPaymentUI>();
    card->totalText = world().CreateObject("Amount", &cardPanel->transform())->AddComponent<engine::Text>();
    // Both panels start closed; opening them is the canvas's job, and the tests check it.
    cardPanel->SetActive(false);
    canvas->cardPaymentUI = cardPanel;

    engine::GameObject* cashPanel = world().CreateObject("CashPaymentUI", &canvasRoot->transform());
    cash = cashPanel->AddComponent<game::CashPaymentUI>();
    cashPanel->SetActive(false);
    canvas->cashPaymentUI = cashPanel;

    engine::GameObject* monitorObj = world().CreateObject("Monitor");
    monitor = monitorObj->AddComponent<game::MonitorUI>();
    const auto label = [&](const char* name) {
      return world().CreateObject(name, &monitorObj->transform())->AddComponent<engine::WorldText>();
    };
    monitor->totalBillText = label("Total");
    monitor->recievedText = label("Recieved");
    monitor->ChangeText = label("Change");
    monitor->ReturnedText = label("Returned");
    monitor->cashPanel = world().CreateObject("CashScreen", &monitorObj->transform());
    monitor->cardPanel = world().CreateObject("CardScreen", &monitorObj->transform());
    monitor->cashPanel->SetActive(false);
    monitor->cardPanel->SetActive(false);
    // Lets a frame pass with everything wired before a test fires its first event.
    StepFrames(1);
  }

  void Scan(std::initializer_list<float> prices) {
    for (float price : prices) E::DOFireOnProductScanned(price);
  }
  // Opens the change panel for a bill paid with exactly k times its amount rounded up.
  void OpenChangePanel(float bill, float paid) {
    // The panel has to be open before the values are sent, since a closed one does not listen. A
    // bill of 12.3 paid with 13 sends 0.7 as the change due, then the bill.
    canvas->EnablePaymentUI(PaymentMethod::Cash);
    E::DOFireOnCompareValueSet(paid - bill);
    E::DOFireOnTotalBillValueSet(bill);
  }
  void Type(const std::string& keys) {
    // The pad takes one key per call, so the text is fed in as one-character strings, as if
    // tapped.
    for (char c : keys) card->AddValue(std::string(1, c));
  }

  till_fixtures::TillListener* listener = nullptr;
  game::GameplayCanvasManager* canvas = nullptr;
  game::CardPaymentUI* card = nullptr;
  game::CashPaymentUI* cash = nullptr;
  game::MonitorUI* monitor = nullptr;
};

// The bill is 12.30 each time. Typing less is accepted and credits just what was typed: 12 brings
// the cash from 50 to 62. One hundredth too much, 12.31, is refused.
TEST_F(Payment, CardPadAcceptsUpToTheBillAndCreditsWhatWasTyped) {
  struct Case {
    const char* typed;
    bool accepted;
    float credit;
  } cases[] = {
      {"12.3", true, 12.3f}, {"12", true, 12.0f}, {"12.31", false, 0},    {"13", false, 0},
      {".", false, 0},       {"", false, 0},      {"12..3", true, 12.3f},  // the second point is ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    DB::SetCash(50, game::LedgerCause::TestGrant);
    listener->messages.clear();
    // The listener keeps counting across the cases, so each one compares with the count at its
    // start.
    const int completedBefore = listener->completed;
    Scan({10.0f, 2.3f});
    E::DOFireOnPaymentRecieved(PaymentMethod::Card);
    ASSERT_TRUE(card->gameObject().activeSelf());
    EXPECT_EQ(card->requiredValue, "12.30");
    Type(c.typed);
    card->ConfirmPayment();
    EXPECT_FLOAT_EQ(DB::Cash(), 50 + c.credit);
    EXPECT_EQ(listener->completed - completedBefore, c.accepted ? 1 : 0);
    EXPECT_EQ(card->gameObject().activeSelf(), !c.accepted) << "a refusal leaves the pad open";
    if (c.accepted) {
      EXPECT_EQ(card->currentValue, "");
      EXPECT_EQ(card->requiredValue, "");
      EXPECT_TRUE(listener->messages.empty());
    } else {
      EXPECT_EQ(listener->messages, std::vector<std::string>{kRefused});
      EXPECT_EQ(card->currentValue, c.typed) << "the typed text stays";
      card->gameObject().SetActive(false);
      // A refusal does not clear the bill, so without this the next scans would add to it and ask
      // for 24.60.
      monitor->totalBill = 0;  // the next case starts a fresh bill
    }
  }
}

TEST_F(Payment, ABlankCardPadIsRefusedEveryTimeItOpens) {
  DB::SetCash(50, game::LedgerCause::TestGrant);
  // The second round matters most: it opens the pad after a completed sale, when the earlier text
  // or amount could have been left behind.
  for (int sale = 0; sale < 2; ++sale) {
    SCOPED_TRACE(sale);
    listener->messages.clear();
    Scan({1.65f});
    E::DOFireOnPaymentRecieved(PaymentMethod::Card);
    EXPECT_EQ(card->currentValue, "") << "a pad opens blank, as it shows";
    card->ConfirmPayment();
    EXPECT_EQ(listener->messages, std::vector<std::string>{kRefused});
    // Before the blank attempt of round 0 no sale is complete, and in round 1 exactly one is,
    // worth 1.65. The blank confirmation must change neither figure.
    EXPECT_EQ(listener->completed, sale);
    EXPECT_FLOAT_EQ(DB::Cash(), 50 + 1.65f * sale) << "the goods do not go for nothing";
    Type("1.65");
    card->ConfirmPayment();
    EXPECT_EQ(listener->completed, sale + 1);
  }
}

TEST_F(Payment, CardPadKeysEditTheTypedAmount) {
  canvas->EnablePaymentUI(PaymentMethod::Card);
  EXPECT_EQ(card->totalText->text(), "") << "cleared when the pad opens";
  Type("5.2");
  EXPECT_EQ(card->totalText->text(), "5.2");
  // The first removal takes the 2 and the second the point, as the point counts as a key of its
  // own.
  card->RemoveValue();
  card->RemoveValue();
  EXPECT_EQ(card->totalText->text(), "5");
  card->RemoveValue();
  card->RemoveValue();  // nothing left to remove
  EXPECT_EQ(card->currentValue, "");
  EXPECT_EQ(card->totalText->text(), "");
  card->ConfirmPayment();
  EXPECT_EQ(listener->messages, std::vector<std::string>{kRefused}) << "nothing typed is no number";
}

// The credit is the bill less any excess change: for 12.3 paid with 13, giving 5.7 is 5 too much
// and credits 7.3. The excess may reach 50 or the shop's cash, whichever is smaller. With 20 in
// the shop, 20.7 passes and 20.71 fails; with none, giving 1 for 0.7 fails.
TEST_F(Payment, ChangePanelAcceptsExactOrAllowedExcessChange) {
  struct Case {
    const char* name;
    float bill, paid, shopCash;
    std::vector<float> given;
    bool accepted;
    float credit;
  } cases[] = {
      {"exact change", 12.3f, 13, 50, {0.5f, 0.2f}, true, 12.3f},
      {"too little", 12.3f, 13, 50, {0.5f}, false, 0},
      {"5 too much", 12.3f, 13, 50, {5, 0.5f, 0.2f}, true, 7.3f},
      {"50 too much", 12.3f, 13, 80, {50, 0.5f, 0.2f}, true, -37.7f},
      {"over 50 too much", 12.3f, 13, 80, {50, 0.5f, 0.2f, 0.01f}, false, 0},
      {"allowance of the shop's 20", 12.3f, 13, 20, {20, 0.5f, 0.2f}, true, -7.7f},
      {"over the shop's 20", 12.3f, 13, 20, {20, 0.5f, 0.2f, 0.01f}, false, 0},
      {"no cash in the shop", 12.3f, 13, 0, {1}, false, 0},
      {"whole bill, nothing given", 12, 12, 50, {}, true, 12},
      {"coins adding up with float noise",
       0.3f,
       1,
       50,
       {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
       true,
       0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DB::SetCash(c.shopCash, game::LedgerCause::TestGrant);
    listener->messages.clear();
    const int completedBefore = listener->completed;
    OpenChangePanel(c.bill, c.paid);
    for (float piece : c.given) cash->AddReturned(piece);
    cash->ConfirmChange();
    // A tolerance is used because the given pieces are added as floats, as in the case of seven
    // times 0.1.
    EXPECT_NEAR(DB::Cash(), c.shopCash + c.credit, 1e-4f);
    EXPECT_EQ(listener->completed - completedBefore, c.accepted ? 1 : 0);
    EXPECT_EQ(cash->gameObject().activeSelf(), !c.accepted);
    EXPECT_EQ(listener->messages.size(), c.accepted ? 0u : 1u);
    if (!c.accepted) {
      // A refused panel keeps its pieces and stays open, so both are undone before the next case.
      cash->ResetReturned();
      cash->gameObject().SetActive(false);
    }
  }
}

TEST_F(Payment, ResetTakesTheChangeBack) {
  DB::SetCash(50, game::LedgerCause::TestGrant);
  OpenChangePanel(12.3f, 13);
  cash->AddReturned(5);
  cash->ResetReturned();
  EXPECT_EQ(cash->returnedAmount, 0);
  cash->AddReturned(0.5f);
  cash->AddReturned(0.2f);
  cash->ConfirmChange();
  // 50 plus the full 12.3. Had the 5 survived the reset, the cash would be 57.3.
  EXPECT_FLOAT_EQ(DB::Cash(), 62.3f);
}

TEST_F(Payment, MonitorBillsScansAndOpensTheCashPanelBeforeSendingItsValues) {
  Scan({4.1f, 4.1f, 4.1f});
  EXPECT_EQ(monitor->totalBillText->text(), "12.30");
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    // The monitor picks the amount paid at random; fixed seeds make every run repeat the same
    // twelve draws.
    engine::Random::Seed(seed);
    listener->order.clear();
    // Set anew on each pass because the sale is never completed, and written directly so that the
    // bill is exactly 12.3f and not a sum of three scans.
    monitor->totalBill = 12.3f;
    E::DOFireOnPaymentRecieved(PaymentMethod::Cash);
    const float k = monitor->recieved / 12.3f;
    // The multiples of 12.3 are 12.3, 24.6, 36.9, 49.2 and 61.5, each rounded up to a whole
    // amount.
    EXPECT_TRUE(monitor->recieved == 13 || monitor->recieved == 25 || monitor->recieved == 37 ||
                monitor->recieved == 50 || monitor->recieved == 62)
        << monitor->recieved << " is not 12.30 times 1 to 5 rounded up (about " << k << " times)";
    EXPECT_FLOAT_EQ(monitor->change, monitor->recieved - 12.3f);
    EXPECT_EQ(monitor->ChangeText->text(), game::FormatMoney(monitor->change));
    EXPECT_TRUE(monitor->cashPanel->activeSelf());
    // The order is the point of the test: if the values went out before the panel opened, it would
    // miss them and keep old amounts.
    EXPECT_EQ(listener->order,
              (std::vector<std::string>{"open cash", "compare " + game::FormatMoney(monitor->change),
                                        "bill 12.30"}));
    EXPECT_FLOAT_EQ(cash->changeToReturn, monitor->change) << "the panel was listening";
    EXPECT_FLOAT_EQ(cash->totalBill, 12.3f);
  }
}

TEST_F(Payment, MonitorColoursTheChangeGivenAndClosesTheSale) {
  DB::SetCash(50, game::LedgerCause::TestGrant);
  Scan({12.3f});
  monitor->totalBill = 12.3f;
  E::DOFireOnPaymentRecieved(PaymentMethod::Cash);
  const float change = monitor->change;
  // One hundredth short is still refused, the exact change is accepted, and a further 50.01 passes
  // the allowance of 50, so the colour changes both ways.
  cash->AddReturned(change - 0.01f);
  EXPECT_EQ(monitor->ReturnedText->color, game::MonitorUI::kRefusedColor);
  cash->AddReturned(0.01f);
  EXPECT_EQ(monitor->ReturnedText->text(), game::FormatMoney(change));
  EXPECT_EQ(monitor->ReturnedText->color, game::MonitorUI::kAcceptedColor);
  cash->AddReturned(50.01f);
  EXPECT_EQ(monitor->ReturnedText->color, game::MonitorUI::kRefusedColor) << "beyond the allowance";

  // Starts over with the exact change, so that confirming credits the whole bill: 50 becomes 62.3.
  cash->ResetReturned();
  cash->AddReturned(change);
  cash->ConfirmChange();
  EXPECT_FLOAT_EQ(DB::Cash(), 62.3f);
  EXPECT_FALSE(monitor->cashPanel->activeSelf());
  // Completing the sale must leave nothing for the next customer: the bill, both shown amounts and
  // the colour return to their starting state.
  EXPECT_EQ(monitor->totalBill, 0);
  EXPECT_EQ(monitor->totalBillText->text(), "0.00");
  EXPECT_EQ(monitor->ReturnedText->text(), "0.00");
  EXPECT_EQ(monitor->ReturnedText->color, game::MonitorUI::kRefusedColor);
  ASSERT_EQ(listener->bars.size(), 1u) << "the sale moved the store-level bar";
  EXPECT_FLOAT_EQ(listener->bars[0].second, 0.1f);
}

TEST_F(Payment, CashierSalesResetTheMonitorAndCountToo) {
  Scan({3});
  // A cashier's sale has its own event and opens no panel. The scan before it gives the monitor
  // something to clear, so the 0.00 comes from the reset.
  E::DoFireOnCashierPaymentComplete();
  EXPECT_EQ(monitor->totalBillText->text(), "0.00");
  EXPECT_EQ(DB::SLB_CstmrsAmount(), 1);
}

}  // namespace
