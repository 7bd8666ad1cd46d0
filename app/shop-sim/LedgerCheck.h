#pragma once
// Holds the balances to their books: at every check, cash and energy must be what they were when
// the check began plus everything booked since, to the cent. A difference is reported once, with
// what was booked since the previous check, and the books are then taken from there.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/Ledger.h"

namespace sim {

class LedgerCheck {
 public:
  void Begin();
  // Adds a line to failures for each balance that is not what its books say.
  void Check(std::vector<std::string>& failures);

 private:
  std::int64_t openingCents_ = 0, openingEnergy_ = 0;
  game::LedgerTotals begun_, lastChecked_;
};

}  // namespace sim
