#pragma once
// The books of the cash and energy balances: every change of either is booked here, with its
// cause, by the balance setters of DB, so that no path can change a balance without saying why.
// Kept in whole cents (cash) and points (energy) from the start of the program; checkers and
// reports take the difference of two snapshots.
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

enum class LedgerCause : std::int32_t {
  FirstRunGrant = 0,
  SaleByCard,
  SaleInCash,        // what the customer handed over
  ChangeHandedBack,  // what the till gave back of it
  Order,             // stock and furniture bought on the laptop
  DeliverySpeedUp,
  Licence,
  Section,
  Service,
  Salary,
  Tool,
  PriceEnergy,  // energy spent raising a selling price
  Reward,
  TestGrant,  // a balance set outright: the test grant, test and staging set-ups
  SaleByCashier,  // a bill a hired cashier booked straight into the balance
};
inline constexpr int kLedgerCauses = 15;

// "sale by card", "change handed back", ...: for messages.
std::string_view NameOf(LedgerCause cause);
// "saleByCard", "changeHandedBack", ...: for reports.
std::string_view KeyOf(LedgerCause cause);
// Paying for the shop: what the day-end panel counts as spent.
bool IsSpending(LedgerCause cause);

// The nearest whole cent of an amount.
std::int64_t ToCents(double amount);

struct LedgerTotals {
  std::array<std::int64_t, kLedgerCauses> cashCents{};
  std::array<std::int64_t, kLedgerCauses> energy{};

  std::int64_t CashCents() const;
  std::int64_t Energy() const;
  std::int64_t CashCents(LedgerCause cause) const { return cashCents[static_cast<int>(cause)]; }
  std::int64_t Energy(LedgerCause cause) const { return energy[static_cast<int>(cause)]; }
  LedgerTotals operator-(const LedgerTotals& since) const;
};

class Ledger {
 public:
  Ledger() = delete;

  // Everything booked since the program started.
  static const LedgerTotals& Totals() { return totals_; }
  // Books a change of the balances. Only DB's balance setters call it: game code changes a
  // balance through them and so books it in the same call.
  static void Book(LedgerCause cause, std::int64_t cashCents, std::int64_t energy);

 private:
  inline static LedgerTotals totals_;
};

}  // namespace game
