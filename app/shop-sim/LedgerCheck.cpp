/*
 * Compares the cash and energy the game has stored with what its ledger says they should be. Begin
 * must run first: it notes the balances and the ledger's totals at that moment. Check then expects
 * the opening balance plus all that was booked since, and describes a difference with the bookings
 * since the check before it.
 */
#include "app/shop-sim/LedgerCheck.h"

#include <fmt/format.h>

#include <cstdlib>

#include "game/core/DB.h"

namespace sim {

namespace {

// The sign is written apart because whole division drops it: -50 cents is 0 units and 50 cents,
// and must read "-0.50".
std::string Money(std::int64_t cents) {
  return fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", std::abs(cents) / 100, std::abs(cents) % 100);
}

// "sale by card +24.00, order -10.00" (or "nothing"): what moved the balance since the last check.
template <class Format>
std::string Booked(const std::array<std::int64_t, game::kLedgerCauses>& amounts, Format format) {
  std::string text;
  for (int cause = 0; cause < game::kLedgerCauses; ++cause) {
    if (amounts[cause] == 0) continue;
    if (!text.empty()) text += ", ";
    text += fmt::format("{} {}{}", game::NameOf(static_cast<game::LedgerCause>(cause)), amounts[cause] > 0 ? "+" : "",
                        format(amounts[cause]));
  }
  return text.empty() ? "nothing" : text;
}

}  // namespace

void LedgerCheck::Begin() {
  openingCents_ = game::ToCents(game::DB::Cash());
  openingEnergy_ = game::DB::Energy();
  begun_ = lastChecked_ = game::Ledger::Totals();
}

void LedgerCheck::Check(std::vector<std::string>& failures) {
  const game::LedgerTotals& now = game::Ledger::Totals();
  const game::LedgerTotals booked = now - begun_;
  const std::int64_t cents = game::ToCents(game::DB::Cash()), energy = game::DB::Energy();
  const std::int64_t expectedCents = openingCents_ + booked.CashCents();
  const std::int64_t expectedEnergy = openingEnergy_ + booked.Energy();
  if (cents != expectedCents || energy != expectedEnergy) {
    // Taken from the previous check, not from the start, to narrow down which booking went wrong.
    const game::LedgerTotals recent = now - lastChecked_;
    if (cents != expectedCents)
      failures.push_back(fmt::format("cash is {} but its books say {} (opening {} plus {} booked); booked since the "
                                     "last frame: {}",
                                     Money(cents), Money(expectedCents), Money(openingCents_),
                                     Money(booked.CashCents()), Booked(recent.cashCents, Money)));
    if (energy != expectedEnergy)
      failures.push_back(fmt::format("energy is {} but its books say {} (opening {} plus {} booked); booked since "
                                     "the last frame: {}",
                                     energy, expectedEnergy, openingEnergy_, booked.Energy(),
                                     Booked(recent.energy, [](std::int64_t points) { return points; })));
    // The difference goes into the opening balance so that it is not reported again. With 100.00
    // expected and 95.00 found, the opening drops by 5.00 and the next check expects 95.00.
    openingCents_ += cents - expectedCents;
    openingEnergy_ += energy - expectedEnergy;
  }
  // Moved on at every check, failed or not, so the bookings named in a message span one interval.
  lastChecked_ = now;
}

}  // namespace sim
