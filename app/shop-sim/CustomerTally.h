#pragma once
// The game's own account of its customers over a run, heard from the events the entrance, the
// payment panels and the counter raise: who was let in or turned away, who was served and how
// they paid.
#include <array>

#include "game/core/Enums.h"
#include "game/core/GameTypes.h"

namespace sim {

struct CustomerCounts {
  int admitted = 0;
  int served = 0;  // as the counter counts its customers served
  int paidByCard = 0;
  int paidInCash = 0;
  int byCashier = 0;  // served by a hired cashier, the bill booked straight into the balance
  double firstSaleSeconds = -1;  // game time of the first customer served, -1 before one
  std::array<int, game::kEntranceRefusals> refusedBecause{};  // by game::EntranceRefusal
  int Refused() const;
  int RefusedBecause(game::EntranceRefusal why) const { return refusedBecause[static_cast<int>(why)]; }
};

// Listens while it lives.
class CustomerTally {
 public:
  CustomerTally();
  ~CustomerTally();
  CustomerTally(const CustomerTally&) = delete;
  CustomerTally& operator=(const CustomerTally&) = delete;

  const CustomerCounts& counts() const { return counts_; }

 private:
  void Admitted(game::CustomerAI*) { ++counts_.admitted; }
  void Refused(game::EntranceRefusal why);
  void PaymentTaken(game::PaymentMethod method);
  void PaymentComplete();
  void CashierPaymentComplete() { ++counts_.byCashier; }
  void TotalCustomersChanged();

  CustomerCounts counts_;
  bool paymentTaken_ = false;
  game::PaymentMethod method_ = game::PaymentMethod::Card;  // of the payment being taken
  int servedToday_ = 0;  // the stored count, which starts over with every day
};

}  // namespace sim
