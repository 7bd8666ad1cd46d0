/*
 * Adds each booked change to one process-wide set of totals, split by cause, then announces it
 * through EventsManager. Amounts are summed as 64-bit whole cents and points, so the totals gather
 * no floating-point error. The cause's number indexes both the totals and the name table.
 */
#include "game/core/Ledger.h"

#include <cmath>
#include <numeric>

#include "engine/core/Log.h"
#include "game/core/events/ProgressionEvents.h"

namespace game {

namespace {
struct CauseNames {
  std::string_view name, key;
};
// Indexed by the cause's number, so rows must follow the enum's order; a missing row would still
// compile and leave empty names at the end.
constexpr CauseNames kNames[kLedgerCauses] = {
    {"first-run grant", "firstRunGrant"}, {"sale by card", "saleByCard"},
    {"sale in cash", "saleInCash"},       {"change handed back", "changeHandedBack"},
    {"order", "order"},                   {"delivery speed-up", "deliverySpeedUp"},
    {"licence", "licence"},               {"section", "section"},
    {"service", "service"},               {"salary", "salary"},
    {"tool", "tool"},                     {"price energy", "priceEnergy"},
    {"reward", "reward"},                 {"test grant", "testGrant"},
    {"sale by cashier", "saleByCashier"},
};

// The unsigned cast turns a negative number into a huge one, so one comparison rejects both ends:
// -1 becomes 4294967295, and 15 is not below 15.
bool Known(LedgerCause cause) { return static_cast<unsigned>(cause) < static_cast<unsigned>(kLedgerCauses); }
}  // namespace

std::string_view NameOf(LedgerCause cause) { return Known(cause) ? kNames[static_cast<int>(cause)].name : "unknown"; }
std::string_view KeyOf(LedgerCause cause) { return Known(cause) ? kNames[static_cast<int>(cause)].key : "unknown"; }

bool IsSpending(LedgerCause cause) {
  switch (cause) {
    case LedgerCause::Order:
    case LedgerCause::DeliverySpeedUp:
    case LedgerCause::Licence:
    case LedgerCause::Section:
    case LedgerCause::Service:
    case LedgerCause::Salary:
    case LedgerCause::Tool:
    case LedgerCause::PriceEnergy: return true;
    default: return false;
  }
}

// Halves round away from zero: 0.125 gives 13, -0.125 gives -13. NaN and infinities count as 0.
std::int64_t ToCents(double amount) { return std::isfinite(amount) ? std::llround(amount * 100) : 0; }

std::int64_t LedgerTotals::CashCents() const { return std::accumulate(cashCents.begin(), cashCents.end(), std::int64_t{0}); }
std::int64_t LedgerTotals::Energy() const { return std::accumulate(energy.begin(), energy.end(), std::int64_t{0}); }

LedgerTotals LedgerTotals::operator-(const LedgerTotals& since) const {
  LedgerTotals difference;
  for (int i = 0; i < kLedgerCauses; ++i) {
    difference.cashCents[i] = cashCents[i] - since.cashCents[i];
    difference.energy[i] = energy[i] - since.energy[i];
  }
  return difference;
}

void Ledger::Book(LedgerCause cause, std::int64_t cashCents, std::int64_t energy) {
  if (!Known(cause)) {
    engine::Log::Warning("Ledger: a change of {} cents and {} energy has an unknown cause {}; booked as a test grant",
                         cashCents, energy, static_cast<int>(cause));
    // Keeps the index inside the arrays while the amount still counts in the sums.
    cause = LedgerCause::TestGrant;
  }
  totals_.cashCents[static_cast<int>(cause)] += cashCents;
  totals_.energy[static_cast<int>(cause)] += energy;
  // Fired after the totals change, so a listener reading Totals() finds this booking included;
  // 1250 cents go out as 12.5.
  EventsManager::DoFireOnLedgerBooked(cause, static_cast<float>(cashCents) / 100.0f, static_cast<int>(energy));
}

}  // namespace game
