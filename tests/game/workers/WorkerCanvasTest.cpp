/*
 * Tests the hiring card from opening an offer to hiring or rejecting the worker. The fixture
 * builds the card with its texts and slider, gives the shop 1000 cash and 100 energy, and adds a
 * listener that counts the outcome events. Tests open the card with SetData, change the salary by
 * slider or buttons, and then compare the card's fields, the DB balances and the counters. A
 * higher salary lowers the energy price, and that trade runs through most of the cases.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/workers/WorkerCanvas.h"
#include "tests/support/ExpectLog.h"
#include "tests/support/TestWorld.h"

namespace {

using game::DB;
using game::WorkerCanvas;
using game::WorkerTypes;
namespace E = game::EventsManager;

// Counts the events instead of asking the card, so a test can tell a hire from a card that merely
// closed. The handlers are registered only while the component is enabled.
class HiringOutcomes : public engine::Component {
 public:
  int hired = 0, rejected = 0;
  void OnEnable() override {
    E::OnWorkerHired.Add(this, &HiringOutcomes::Hired);
    E::OnWorkerRejected.Add(this, &HiringOutcomes::Rejected);
  }
  void OnDisable() override {
    E::OnWorkerHired.Remove(this, &HiringOutcomes::Hired);
    E::OnWorkerRejected.Remove(this, &HiringOutcomes::Rejected);
  }
  void Hired() { ++hired; }
  void Rejected() { ++rejected; }
};

// The card wired as its canvas template wires it, with a single offer of 100 to 200 for 9 hours.
class HiringCard : public testing_support::TestWorld {
 protected:
  HiringCard() {
    engine::GameObject* root = world().CreateObject("WorkerCanvas");
    card = root->AddComponent<WorkerCanvas>();
    card->Panel = world().CreateObject("Card", &root->transform());
    // Reads card->Panel when called, so the panel has to be assigned before the first label is
    // made.
    const auto label = [&](const char* name) {
      return world().CreateObject(name, &card->Panel->transform())->AddComponent<engine::Text>();
    };
    card->workerTypeText = label("Type");
    card->workingHoursText = label("Hours");
    card->dailySalaryText = label("Salary");
    card->energyText = label("Energy");
    card->dailySalarySlider =
        world().CreateObject("Slider", &card->Panel->transform())->AddComponent<engine::Slider>();
    // The card starts closed, so an open card in a test is the result of SetData.
    card->Panel->SetActive(false);
    card->data = {{9, 100, 200}};
    outcomes = world().CreateObject("Outcomes")->AddComponent<HiringOutcomes>();
    // Balances are reached through static calls, so they are set afresh for each test rather than
    // assumed.
    DB::SetCash(1000, game::LedgerCause::TestGrant);
    DB::SetEnergy(100, game::LedgerCause::TestGrant);
    StepFrames(1);
  }

  std::string Shown(const engine::Handle<engine::Text>& label) { return label->text(); }

  WorkerCanvas* card = nullptr;
  HiringOutcomes* outcomes = nullptr;
};

TEST_F(HiringCard, OpensAtTheMiddleOfTheOfferAndPricesEveryTenBelowTheTop) {
  card->SetData(WorkerTypes::Restocker);
  EXPECT_TRUE(card->IsOpen());
  EXPECT_EQ(Shown(card->workerTypeText), "Restocker");
  EXPECT_EQ(Shown(card->workingHoursText), "9hour");
  // The middle of 100 and 200 is 150. Energy is one point for each full ten below the top: (200 -
  // 150) / 10 = 5.
  EXPECT_EQ(card->dailySalary, 150);
  EXPECT_EQ(card->energy, 5);
  EXPECT_EQ(Shown(card->dailySalaryText), "150");
  EXPECT_EQ(Shown(card->energyText), "5");
  EXPECT_FLOAT_EQ(card->dailySalarySlider->minValue(), 100);
  EXPECT_FLOAT_EQ(card->dailySalarySlider->maxValue(), 200);
  EXPECT_FLOAT_EQ(card->dailySalarySlider->value(), 150);

  // Partial tens are dropped: 195 is 5 below the top and costs 0, while 189 is 11 below and costs
  // 1. The slider value is cut to a whole salary first: 150.5 becomes 150 and costs 5, whereas
  // 49.5 / 10 would have given 4.
  struct Case {
    float slid;
    int salary, energy;
  } cases[] = {{100, 100, 10}, {200, 200, 0}, {195, 195, 0}, {189, 189, 1},
               {190, 190, 1},  {189.9f, 189, 1}, {150.5f, 150, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slid);
    // Setting the slider is enough to update salary, energy and both texts; no frame is stepped in
    // between.
    card->dailySalarySlider->SetValue(c.slid);
    EXPECT_EQ(card->dailySalary, c.salary);
    EXPECT_EQ(card->energy, c.energy);
    EXPECT_EQ(Shown(card->dailySalaryText), std::to_string(c.salary));
    EXPECT_EQ(Shown(card->energyText), std::to_string(c.energy));
  }
}

TEST_F(HiringCard, PlusAndMinusStayWithinTheOffer) {
  card->SetData(WorkerTypes::Cashier);
  EXPECT_EQ(Shown(card->workerTypeText), "Cashier");
  card->dailySalarySlider->SetValue(200);
  // At the top, plus has no effect, so the following minus gives 199 and not 200. The same is
  // checked for minus at 100.
  card->OnPlusBtnTapped();
  EXPECT_EQ(card->dailySalary, 200);
  card->OnMinusBtnTapped();
  EXPECT_EQ(card->dailySalary, 199);
  EXPECT_EQ(card->energy, 0);
  EXPECT_FLOAT_EQ(card->dailySalarySlider->value(), 199) << "the slider follows the buttons";
  card->dailySalarySlider->SetValue(100);
  card->OnMinusBtnTapped();
  EXPECT_EQ(card->dailySalary, 100);
  EXPECT_EQ(card->energy, 10);
  card->OnPlusBtnTapped();
  EXPECT_EQ(card->dailySalary, 101);
}

TEST_F(HiringCard, HiringWithExactlyEnoughLeavesNothing) {
  // Exactly the price of the opening offer: 150 cash and 5 energy. The comparison with the balance
  // must therefore accept equality.
  DB::SetCash(150, game::LedgerCause::TestGrant);
  DB::SetEnergy(5, game::LedgerCause::TestGrant);
  card->SetData(WorkerTypes::Cashier);
  card->HireWorkerBtn();
  EXPECT_FLOAT_EQ(DB::Cash(), 0);
  EXPECT_EQ(DB::Energy(), 0);
  EXPECT_EQ(outcomes->hired, 1);
  EXPECT_FALSE(card->IsOpen());
  card->HireWorkerBtn();
  EXPECT_EQ(outcomes->hired, 1) << "a closed card hires nobody";
}

TEST_F(HiringCard, AnOfferTheShopCannotPayKeepsTheCardOpen) {
  struct Case {
    float cash;
    // Each case is short in one balance only: 149.99 cash with enough energy, then 4 energy with
    // enough cash. Neither balance may be touched when the other falls short.
    int energy;
  } cases[] = {{149.99f, 5}, {150, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    DB::SetCash(c.cash, game::LedgerCause::TestGrant);
    DB::SetEnergy(c.energy, game::LedgerCause::TestGrant);
    card->SetData(WorkerTypes::Restocker);
    card->HireWorkerBtn();
    EXPECT_TRUE(card->IsOpen());
    EXPECT_FLOAT_EQ(DB::Cash(), c.cash);
    EXPECT_EQ(DB::Energy(), c.energy);
    EXPECT_EQ(outcomes->hired, 0);
  }
  // Raising the salary to the top costs no energy: the shop with 4 points can then hire.
  card->dailySalarySlider->SetValue(200);
  // Continues from the second case, with the card still open and 4 energy left. The top salary of
  // 200 needs 200 cash and (200 - 200) / 10 = 0 energy, so the hire goes through and the 4 points
  // remain.
  DB::SetCash(200, game::LedgerCause::TestGrant);
  card->HireWorkerBtn();
  EXPECT_EQ(outcomes->hired, 1);
  EXPECT_FLOAT_EQ(DB::Cash(), 0);
  EXPECT_EQ(DB::Energy(), 4);
}

TEST_F(HiringCard, RejectingPaysNothingAndClosesTheCard) {
  card->SetData(WorkerTypes::Cashier);
  card->RejectWorkerBtn();
  EXPECT_EQ(outcomes->rejected, 1);
  EXPECT_EQ(outcomes->hired, 0);
  EXPECT_FALSE(card->IsOpen());
  // Both balances still hold the amounts the fixture granted.
  EXPECT_FLOAT_EQ(DB::Cash(), 1000);
  EXPECT_EQ(DB::Energy(), 100);
}

TEST_F(HiringCard, WithoutOffersTheCardStaysShut) {
  card->data.clear();
  // Created before SetData so that it is already in place when the card logs the message. An empty
  // offer list is reported, and the card does not open.
  testing_support::ExpectLog expected("hiring card: no offers to show");
  card->SetData(WorkerTypes::Cashier);
  EXPECT_FALSE(card->IsOpen());
}

}  // namespace
