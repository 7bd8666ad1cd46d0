/*
 * Checks that changes of the cash and energy balances are entered in running books, in whole cents
 * and under the cause given. The tests change a balance through DB with a LedgerCause and then
 * read Booked(), the growth of the totals since the fixture was built. They compare differences
 * because Ledger::Totals() is a running sum that the tests do not reset. One test also listens to
 * OnLedgerBooked, to see that a listener is told the same causes and amounts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/Ledger.h"
#include "tests/support/TestWorld.h"

namespace {

using game::DB;
using game::Ledger;
using game::LedgerCause;
namespace E = game::EventsManager;

class LedgerTest : public testing_support::TestWorld {
 protected:
  game::LedgerTotals Booked() const { return Ledger::Totals() - before_; }

 private:
  // Taken after the TestWorld base is built, so anything booked during the base's construction
  // stays out of Booked().
  game::LedgerTotals before_ = Ledger::Totals();
};

TEST_F(LedgerTest, EveryChangeOfABalanceIsBookedWithItsCause) {
  struct Heard {
    std::vector<LedgerCause> causes;
    float cash = 0;
    int energy = 0;
    void Booked(LedgerCause cause, float c, int e) {
      causes.push_back(cause);
      cash += c;
      energy += e;
    }
  } heard;
  E::OnLedgerBooked.Add(&heard, &Heard::Booked);
  DB::SetCash(50, LedgerCause::FirstRunGrant);
  DB::SetEnergy(100, LedgerCause::FirstRunGrant);
  DB::AddCash(12.34f, LedgerCause::SaleByCard);
  DB::AddCash(20, LedgerCause::SaleInCash);
  DB::AddCash(-7.66f, LedgerCause::ChangeHandedBack);
  DB::AddCash(-30, LedgerCause::Order);
  DB::AddEnergy(-4, LedgerCause::PriceEnergy);
  // heard lives on this test's stack, so it has to leave the event before the test returns, or a
  // later booking would call into a dead object.
  E::OnLedgerBooked.Remove(&heard, &Heard::Booked);

  const game::LedgerTotals booked = Booked();
  EXPECT_EQ(booked.CashCents(LedgerCause::FirstRunGrant), 5000);
  EXPECT_EQ(booked.Energy(LedgerCause::FirstRunGrant), 100);
  EXPECT_EQ(booked.CashCents(LedgerCause::SaleByCard), 1234);
  EXPECT_EQ(booked.CashCents(LedgerCause::SaleInCash), 2000);
  EXPECT_EQ(booked.CashCents(LedgerCause::ChangeHandedBack), -766);
  EXPECT_EQ(booked.CashCents(LedgerCause::Order), -3000);
  EXPECT_EQ(booked.Energy(LedgerCause::PriceEnergy), -4);
  // 5000 + 1234 + 2000 - 766 - 3000 = 4468 cents: without a cause the sum runs over the causes.
  EXPECT_EQ(booked.CashCents(), 4468);
  EXPECT_EQ(booked.Energy(), 96);
  EXPECT_EQ(DB::Cash(), 44.68f);
  EXPECT_EQ(DB::Energy(), 96);
  // Seven calls make seven bookings, Set calls included; index 4 is the fifth call, the 7.66 of
  // change.
  EXPECT_EQ(heard.causes.size(), 7u);
  EXPECT_EQ(heard.causes[4], LedgerCause::ChangeHandedBack);
  EXPECT_FLOAT_EQ(heard.cash, 44.68f);
  EXPECT_EQ(heard.energy, 96);
}

// Added up in floats, a balance would drift away from the cents its books hold.
TEST_F(LedgerTest, CashIsKeptInWholeCents) {
  DB::SetCash(1234.567f, LedgerCause::TestGrant);
  EXPECT_EQ(DB::Cash(), 1234.57f);
  for (int i = 0; i < 1000; ++i) DB::AddCash(0.1f, LedgerCause::SaleByCard);
  EXPECT_EQ(DB::Cash(), 1334.57f);
  EXPECT_EQ(Booked().CashCents(LedgerCause::SaleByCard), 10000);
  // 1234.567 was rounded to 123457 cents and the thousand sales add 10 cents each, so balance and
  // books both end at 133457.
  EXPECT_EQ(game::ToCents(DB::Cash()), Booked().CashCents());
}

// A balance is never stored below 0, but what was asked for is booked: the books show the money
// a path made by overdrawing.
TEST_F(LedgerTest, AnOverdrawnBalanceShowsInItsBooks) {
  DB::SetCash(5, LedgerCause::TestGrant);
  DB::SetEnergy(3, LedgerCause::TestGrant);
  DB::AddCash(-7, LedgerCause::Licence);
  DB::AddEnergy(-4, LedgerCause::Service);
  EXPECT_EQ(DB::Cash(), 0);
  EXPECT_EQ(DB::Energy(), 0);
  // 5 - 7 leaves -200 cents in the books and 3 - 4 leaves -1 energy, although both balances stop
  // at 0.
  EXPECT_EQ(Booked().CashCents(), -200);
  EXPECT_EQ(Booked().Energy(), -1);
}

TEST_F(LedgerTest, OnlyPayingForTheShopIsSpending) {
  for (LedgerCause cause : {LedgerCause::Order, LedgerCause::DeliverySpeedUp, LedgerCause::Licence,
                            LedgerCause::Section, LedgerCause::Service, LedgerCause::Salary, LedgerCause::Tool,
                            LedgerCause::PriceEnergy})
    EXPECT_TRUE(game::IsSpending(cause)) << game::NameOf(cause);
  for (LedgerCause cause : {LedgerCause::FirstRunGrant, LedgerCause::SaleByCard, LedgerCause::SaleInCash,
                            LedgerCause::ChangeHandedBack, LedgerCause::Reward, LedgerCause::TestGrant})
    EXPECT_FALSE(game::IsSpending(cause)) << game::NameOf(cause);
}

}  // namespace
