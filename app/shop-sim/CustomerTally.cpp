/*
 * Builds the customer counts from game events for as long as the tally lives. A payment is counted
 * in two steps, the method being noted when it is taken and counted when it completes. Served
 * customers come from the growth of the stored total.
 */
#include "app/shop-sim/CustomerTally.h"

#include <numeric>

#include "engine/core/Time.h"
#include "game/core/DB.h"
#include "game/core/events/CheckoutEvents.h"
#include "game/core/events/CustomerEvents.h"

namespace sim {

namespace E = game::EventsManager;

int CustomerCounts::Refused() const {
  return std::accumulate(refusedBecause.begin(), refusedBecause.end(), 0);
}

// Starting from the stored total keeps customers served before the tally existed out of the count.
CustomerTally::CustomerTally() : servedToday_(game::DB::TotalCustomers()) {
  E::OnCustomerAdmitted.Add(this, &CustomerTally::Admitted);
  E::OnCustomerRefused.Add(this, &CustomerTally::Refused);
  E::OnPaymentRecieved.Add(this, &CustomerTally::PaymentTaken);
  E::OnPaymentComplete.Add(this, &CustomerTally::PaymentComplete);
  E::OnCashierPaymentComplete.Add(this, &CustomerTally::CashierPaymentComplete);
  E::OnUpdateTotalCustomers.Add(this, &CustomerTally::TotalCustomersChanged);
}

CustomerTally::~CustomerTally() {
  E::OnCustomerAdmitted.Remove(this, &CustomerTally::Admitted);
  E::OnCustomerRefused.Remove(this, &CustomerTally::Refused);
  E::OnPaymentRecieved.Remove(this, &CustomerTally::PaymentTaken);
  E::OnPaymentComplete.Remove(this, &CustomerTally::PaymentComplete);
  E::OnCashierPaymentComplete.Remove(this, &CustomerTally::CashierPaymentComplete);
  E::OnUpdateTotalCustomers.Remove(this, &CustomerTally::TotalCustomersChanged);
}

void CustomerTally::Refused(game::EntranceRefusal why) {
  const auto index = static_cast<size_t>(why);
  if (index < counts_.refusedBecause.size()) ++counts_.refusedBecause[index];
}

void CustomerTally::PaymentTaken(game::PaymentMethod method) {
  paymentTaken_ = true;
  method_ = method;
}

// The panels complete only a payment the player has taken from the customer.
void CustomerTally::PaymentComplete() {
  if (!paymentTaken_) return;
  ++(method_ == game::PaymentMethod::Cash ? counts_.paidInCash : counts_.paidByCard);
  // Cleared so that a repeated completion without a new payment counts nothing.
  paymentTaken_ = false;
}

void CustomerTally::TotalCustomersChanged() {
  const int now = game::DB::TotalCustomers();
  // Only growth counts, but the baseline follows the total down as well: 7, then 0 on a new day,
  // then 1 adds one customer.
  if (now > servedToday_) {
    // Tested before served grows, so the time is set only for the first sale.
    if (counts_.served == 0) counts_.firstSaleSeconds = engine::Time::time();
    counts_.served += now - servedToday_;
  }
  servedToday_ = now;
}

}  // namespace sim
