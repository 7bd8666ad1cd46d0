#pragma once
// The cashier's machine: the hiring states and the three of its working day.
#include "game/workers/CashierStates.h"
#include "game/workers/WorkerStateManager.h"

namespace game {

class WorkerCashierAI;

class CashierStateManager : public WorkerStateManager {
 public:
  WC_FindCounterState findCounterState;
  WC_GotoCounterState gotoCounterState;
  WC_StartCheckout startCheckout;

  WorkerCashierAI& Cashier() const;
};

}  // namespace game
