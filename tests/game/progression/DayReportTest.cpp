/*
 * Feeds a day of refusals, sales and expenses to the report through the same events and ledger
 * calls, then compares both the collected figures and the seven lines of text. The lines stay
 * empty until the day-end event; after it, further sales rewrite them at once. No frames are
 * stepped, since the report works entirely inside the event calls.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/progression/DayReport.h"
#include "tests/support/TestWorld.h"

namespace {

using game::ClotheDataType;
using game::DayReport;
using game::DB;
namespace E = game::EventsManager;

class DayReportTest : public testing_support::TestWorld {
 protected:
  DayReportTest() {
    // The opening balance is booked as a test grant, before the report exists. It must not turn up
    // in takings or profit.
    DB::SetCash(50, game::LedgerCause::TestGrant);
    report = world().CreateObject("Report")->AddComponent<DayReport>();
    for (auto& line : report->lines) line.Reset(world().CreateObject("Line")->AddComponent<engine::Text>());
  }

  // Plays one customer's checkout in order: a price and a type per item, the payment method, the
  // money, then completion. The ledger cause is SaleByCard even for cash sales, so the expected
  // split between cash and card has to come from the payment method.
  void Sell(std::initializer_list<std::pair<int, float>> items, game::PaymentMethod method) {
    for (const auto& [type, price] : items) {
      E::DOFireOnProductScanned(price);
      E::DOFireOnProductTypeScanned(static_cast<ClotheDataType>(type));
    }
    E::DOFireOnPaymentRecieved(method);
    float bill = 0;
    for (const auto& item : items) bill += item.second;
    DB::AddCash(bill, game::LedgerCause::SaleByCard);
    E::DoFireOnPaymentComplete();
  }

  DayReport* report = nullptr;
};

TEST_F(DayReportTest, TheDayInFiguresOnTheDayEndPanel) {
  E::DOFireOnCustomerRefused(game::EntranceRefusal::ShopFull);
  E::DOFireOnCustomerRefused(game::EntranceRefusal::NothingToBuy);
  // Prices are sums of halves, which floats hold exactly. Takings come to 4 in cash and 3 by card,
  // and 7 less the order of 10 gives a profit of -3.
  Sell({{4, 2.5f}, {1, 1.5f}}, game::PaymentMethod::Cash);
  DB::AddCash(-10, game::LedgerCause::Order);
  DB::AddCash(-0.5f, game::LedgerCause::ChangeHandedBack);  // not spent on the shop
  Sell({{1, 3}}, game::PaymentMethod::Card);
  EXPECT_EQ(report->lines[0]->text(), "") << "shown when the day ends";

  E::DOFireOnDayEnd();
  const game::DayFigures& day = report->figures();
  EXPECT_EQ(day.served, 2);
  EXPECT_EQ(day.turnedAway, 2);
  EXPECT_EQ(day.itemsSold, 3);
  EXPECT_FLOAT_EQ(day.inCash, 4);
  EXPECT_FLOAT_EQ(day.byCard, 3);
  EXPECT_FLOAT_EQ(day.spent, 10);
  EXPECT_FLOAT_EQ(day.Profit(), -3);
  // Type 1 sold twice over two customers and type 4 once, so the count runs across sales.
  EXPECT_EQ(day.bestSeller, static_cast<ClotheDataType>(1));
  const char* expected[DayReport::kLines] = {"Customers served: 2", "Turned away: 2",
                                             "Items sold: 3",       "Takings: 7.00 (card 3.00, cash 4.00)",
                                             "Spent: 10.00",        "Profit: -3.00",
                                             "Best seller: 男衬衫"};
  for (size_t i = 0; i < DayReport::kLines; ++i) EXPECT_EQ(report->lines[i]->text(), expected[i]);

  // Those still inside finish their visits: the panel keeps up.
  Sell({{4, 2.5f}, {4, 2.5f}}, game::PaymentMethod::Card);
  EXPECT_EQ(report->lines[0]->text(), "Customers served: 3");
  // Two more of type 4 make three against two of type 1, so the best seller changes after the day
  // has ended.
  EXPECT_EQ(report->lines[6]->text(), std::string("Best seller: ") + std::string(game::DisplayName(
                                                                          static_cast<ClotheDataType>(4))));
}

TEST_F(DayReportTest, ADayWithoutSalesHasNoBestSeller) {
  E::DOFireOnDayEnd();
  EXPECT_EQ(report->lines[6]->text(), "Best seller: none");
  EXPECT_EQ(report->lines[3]->text(), "Takings: 0.00 (card 0.00, cash 0.00)");
}

}  // namespace
