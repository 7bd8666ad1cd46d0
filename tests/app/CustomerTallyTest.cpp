#include "app/shop-sim/CustomerTally.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "tests/support/TestWorld.h"

namespace {

namespace E = game::EventsManager;
using game::PaymentMethod;

class CustomerTally : public testing_support::TestWorld {
 protected:
  sim::CustomerTally tally;
  void Sale(PaymentMethod method) {
    E::DOFireOnPaymentRecieved(method);
    E::DoFireOnPaymentComplete();
    game::DB::SetTotalCustomers(game::DB::TotalCustomers() + 1);
  }
};

// Served customers are the stored daily count's rises, over a run of days that each start it at 0.
TEST_F(CustomerTally, CountsSalesByHowTheyWerePaidAcrossDays) {
  Sale(PaymentMethod::Card);
  Sale(PaymentMethod::Cash);
  game::DB::SetTotalCustomers(0);  // the next day loads
  Sale(PaymentMethod::Card);
  E::DoFireOnPaymentComplete();  // completes nothing taken from a customer: no payment to count
  const sim::CustomerCounts& counts = tally.counts();
  EXPECT_EQ(counts.served, 3);
  EXPECT_EQ(counts.paidByCard, 2);
  EXPECT_EQ(counts.paidInCash, 1);
}

}  // namespace
