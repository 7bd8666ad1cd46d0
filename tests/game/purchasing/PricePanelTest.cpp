/*
 * Tests the panel where the player sets a product's selling price. An event opens it for a
 * product, the slider or the plus and minus buttons choose the price, and OK stores it in DB and
 * refreshes the price labels. High prices cost energy: four thresholds run from the market price
 * towards the maximum, and each is paid once per product type. The number already paid is kept in
 * DB, so the cost shown depends on earlier confirmations as well as on the slider.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/core/TextTables.h"
#include "engine/ui/Text.h"
#include "game/checkout/Money.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/purchasing/PriceControllerUI.h"
#include "tests/game/stock/MessageLog.h"
#include "tests/game/stock/StockFixtures.h"
#include "tests/support/ExpectLog.h"
#include "tests/support/TestWorld.h"

namespace {

using game::ClotheDataType;
using game::DB;
using game::PriceControllerUI;
namespace E = game::EventsManager;

constexpr ClotheDataType kType = ClotheDataType::MensShirt1;

// Counts how often the labels are told to refresh, which a refused confirmation must not do.
class LabelRefreshes : public engine::Component {
 public:
  int count = 0;
  void OnEnable() override { E::UpdatePriceLabelPrice.Add(this, &LabelRefreshes::Count); }
  void OnDisable() override { E::UpdatePriceLabelPrice.Remove(this, &LabelRefreshes::Count); }
  void Count() { ++count; }
};

// The panel wired as the canvas template wires it, and a product of market price 10 and
// maximum price 20 bought at 5.
class PricePanel : public testing_support::TestWorld {
 protected:
  PricePanel() {
    engine::GameObject* root = world().CreateObject("PriceController");
    panel = root->AddComponent<PriceControllerUI>();
    panel->Panel = world().CreateObject("PricePanel", &root->transform());
    panel->Blocker = world().CreateObject("PriceBlocker", &root->transform());
    const auto label = [&](const char* name) {
      return world().CreateObject(name, &panel->Panel->transform())->AddComponent<engine::Text>();
    };
    panel->productName = label("ProductName");
    panel->productUnitPrice = label("UnitPrice");
    panel->productMarketPrice = label("MarketPrice");
    panel->productSellingPrice = label("SellingPrice");
    panel->profit = label("Profit");
    panel->energyFilValue = label("EnergyCost");
    panel->slider =
        world().CreateObject("Slider", &panel->Panel->transform())->AddComponent<engine::Slider>();
    // Starts closed, so that a test can see the opening event show both objects.
    panel->Panel->SetActive(false);
    panel->Blocker->SetActive(false);
    messages = world().CreateObject("Messages")->AddComponent<stock_fixtures::MessageLog>();
    refreshes = world().CreateObject("Labels")->AddComponent<LabelRefreshes>();

    product = stock_fixtures::MakeProduct(world(), kType);
    product->unit_Price = 5;
    product->market_price = 10;
    product->maximum_price = 20;
    product->Name = "Shirt";
    // Far more than the four quarters a product can cost, so energy only limits the tests that
    // lower it.
    DB::SetEnergy(100, game::LedgerCause::TestGrant);
    StepFrames(1);
  }

  // Opens through the event, so each call also covers the panel's subscription and makes it read
  // the stored price and quarters again.
  void Open() { E::DOFireOnEditPrice(product); }
  // A drag of the slider to the value.
  void Slide(float value) { panel->slider->SetValue(value); }
  std::string Shown(const engine::Handle<engine::Text>& label) { return label->text(); }
  // Opens the panel, slides to the price and confirms.
  void SetPrice(float price) {
    Open();
    Slide(price);
    panel->OnOkBtnTapped();
  }

  PriceControllerUI* panel = nullptr;
  stock_fixtures::MessageLog* messages = nullptr;
  LabelRefreshes* refreshes = nullptr;
  game::ClotheData* product = nullptr;
};

TEST_F(PricePanel, FirstOpeningStoresThePurchasePriceAndShowsTheProduct) {
  ASSERT_FALSE(DB::IsBasePriceAlreadyAssigned(kType));
  Open();
  EXPECT_TRUE(panel->Panel->activeSelf());
  EXPECT_TRUE(panel->Blocker->activeSelf());
  // With no price stored yet, the purchase price of 5 becomes the selling price on opening, before
  // anything is confirmed. Profit therefore starts at 0, which already counts as red.
  EXPECT_FLOAT_EQ(DB::GetSellingPrice(kType), 5);
  EXPECT_EQ(Shown(panel->productName), game::ProductName(kType)) << "the product's name";
  EXPECT_EQ(Shown(panel->productUnitPrice), "5.00");
  EXPECT_EQ(Shown(panel->productMarketPrice), "10.00");
  EXPECT_EQ(Shown(panel->productSellingPrice), "5.00");
  EXPECT_EQ(Shown(panel->profit), "0.00");
  EXPECT_EQ(panel->profit->color, engine::Color::Hex(0xE53935)) << "no profit is red";
  EXPECT_EQ(Shown(panel->energyFilValue), "0");
  EXPECT_FLOAT_EQ(panel->slider->minValue(), 0.01f);
  EXPECT_FLOAT_EQ(panel->slider->maxValue(), 20);
  Slide(7.5f);
  EXPECT_EQ(Shown(panel->profit), "2.50");
  EXPECT_EQ(panel->profit->color, engine::Color::Hex(0x43A047));
}

TEST_F(PricePanel, ThresholdsArePaidOnceEachAndNeverRefunded) {
  // Market 10, maximum 20: thresholds 10, 12.5, 15 and 17.5.
  struct Step {
    float price;
    int cost;        // shown before confirming, and paid
    int spentAfter;  // quarters paid for the product type
  } steps[] = {
      {9.99f, 0, 0}, {10, 1, 1}, {16, 2, 3}, {12, 0, 3},  // lowering refunds nothing
      {16, 0, 3},    {18, 1, 4}, {20, 0, 4}, {0.01f, 0, 4},
  };
  // A running balance kept beside the one in DB. The costs 1 + 2 + 1 use up all four quarters and
  // leave 96.
  int energy = 100;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.price);
    Open();
    Slide(s.price);
    EXPECT_EQ(panel->consumEnergies, s.cost);
    EXPECT_EQ(Shown(panel->energyFilValue), std::to_string(s.cost));
    panel->OnOkBtnTapped();
    energy -= s.cost;
    EXPECT_FALSE(panel->Panel->activeSelf());
    EXPECT_FALSE(panel->Blocker->activeSelf());
    EXPECT_EQ(DB::Energy(), energy);
    EXPECT_EQ(DB::GetEnergy(kType), s.spentAfter);
    EXPECT_FLOAT_EQ(DB::GetSellingPrice(kType), s.price);
  }
  EXPECT_EQ(refreshes->count, 8) << "every confirmation refreshes the labels";
}

TEST_F(PricePanel, CostCountsEveryUnpaidThresholdThePriceReaches) {
  // The cost is the thresholds reached less those paid, and never below 0. With 3 paid, a price of
  // 18 reaches 4 and costs 1; with 2 paid, a price of 9 reaches none and costs 0.
  struct Case {
    int spent;
    float price;
    int cost;
  } cases[] = {
      {0, 9.99f, 0}, {0, 10, 1}, {0, 12.49f, 1}, {0, 12.5f, 2}, {0, 16, 3}, {0, 17.5f, 4},
      {0, 20, 4},    {3, 16, 0}, {3, 18, 1},     {2, 9, 0},     {4, 20, 0}, {1, 12.5f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "spent " << c.spent << ", price " << c.price);
    // This overload takes a type and sets the quarters paid for that product, not the player's
    // energy.
    DB::SetEnergy(kType, c.spent);
    Open();
    // Only the unpaid thresholds are listed, so 3 paid leaves one.
    EXPECT_EQ(panel->energyConsumptionPoints.size(), static_cast<size_t>(4 - c.spent));
    Slide(c.price);
    EXPECT_EQ(panel->consumEnergies, c.cost);
  }
}

TEST_F(PricePanel, PlusAndMinusStepACentWithinTheLimits) {
  // Steps inside the range move by a cent, those at 20 or 0.01 stay put, and those one cent away
  // land exactly on the limit.
  struct Case {
    float from;
    bool plus;
    const char* shown;
  } cases[] = {
      {15, true, "15.01"},    {15, false, "14.99"},    {20, true, "20.00"},
      {0.01f, false, "0.01"}, {19.99f, true, "20.00"}, {0.02f, false, "0.01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Open();
    Slide(c.from);
    c.plus ? panel->OnPlusBtnTapped() : panel->OnMinusBtnTapped();
    EXPECT_EQ(Shown(panel->productSellingPrice), c.shown);
    panel->OnOkBtnTapped();
    EXPECT_EQ(game::FormatMoney(DB::GetSellingPrice(kType)), c.shown);
  }
}

TEST_F(PricePanel, StoredPricesAreWholeCentsWhateverTheSliderHolds) {
  // A finger leaves the slider between cents; rounding goes half to even, as money does.
  struct Case {
    // 12.3449 is below the half cent and goes down to 12.34, while 0.004 ends at the lowest price
    // of 0.01 instead of 0.
    float slider;
    float stored;
  } cases[] = {{15.996f, 16.0f}, {12.3449f, 12.34f}, {0.004f, 0.01f}, {19.9999f, 20.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider);
    SetPrice(c.slider);
    // Compared exactly, with the expected value rounded by the same function, so a price left
    // between cents fails.
    EXPECT_EQ(DB::GetSellingPrice(kType), game::RoundMoney(c.stored));
  }
}

TEST_F(PricePanel, AConfirmationTheEnergyCannotPayIsRefused) {
  // One short of the 3 quarters that a price of 16 costs. The refusal must leave the energy, the
  // paid quarters, the price and the labels as they were.
  DB::SetEnergy(2, game::LedgerCause::TestGrant);
  Open();
  Slide(16);
  ASSERT_EQ(panel->consumEnergies, 3);
  panel->OnOkBtnTapped();
  EXPECT_TRUE(panel->Panel->activeSelf()) << "the panel stays open";
  EXPECT_EQ(messages->last(), PriceControllerUI::kNotEnoughEnergy);
  EXPECT_EQ(DB::Energy(), 2);
  EXPECT_EQ(DB::GetEnergy(kType), 0);
  EXPECT_FLOAT_EQ(DB::GetSellingPrice(kType), 5);
  EXPECT_EQ(refreshes->count, 0);

  // The panel is still open, so the price can be lowered without opening it again. The 2 energy
  // pay for the thresholds 10 and 12.5.
  Slide(12.5f);  // two quarters: affordable
  panel->OnOkBtnTapped();
  EXPECT_FALSE(panel->Panel->activeSelf());
  EXPECT_EQ(DB::Energy(), 0);
  EXPECT_EQ(DB::GetEnergy(kType), 2);
  EXPECT_FLOAT_EQ(DB::GetSellingPrice(kType), 12.5f);
}

TEST_F(PricePanel, ThePanelKeepsItsProductWhenTheItemIsGone) {
  Open();
  Slide(11);
  // The frame after this lets the destruction take effect, so the confirmation has to work from
  // what the panel took over when it opened.
  engine::Destroy(&product->gameObject());
  StepFrames(1);
  panel->OnOkBtnTapped();
  EXPECT_FLOAT_EQ(DB::GetSellingPrice(kType), 11);
  EXPECT_EQ(DB::GetEnergy(kType), 1);
}

TEST_F(PricePanel, OpeningForNoProductIsLoggedAndLeavesThePanelShut) {
  // Set up before the event, so that it is already waiting when the line is logged.
  testing_support::ExpectLog expected("price panel: opened for no product");
  E::DOFireOnEditPrice(nullptr);
  EXPECT_FALSE(panel->Panel->activeSelf());
}

}  // namespace
