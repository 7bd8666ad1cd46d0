/*
 * Ties a worker to the cashier's state machine and manager, and turns being hired or sent to the
 * counter into state switches.
 */
#include "game/workers/WorkerCashierAI.h"

#include "engine/core/Log.h"
#include "game/workers/CashierManager.h"
#include "game/workers/CashierStateManager.h"
#include "game/workers/WorkersManager.h"

namespace game {

void WorkerCashierAI::SetStateManager() { StartMachine<CashierStateManager>(); }

void WorkerCashierAI::SetWorkerManager(WorkersManager& manager) {
  cManager.Reset(manager.gameObject().GetComponent<CashierManager>());
  if (!cManager) engine::Log::Error("The workers manager has no cashier manager");
}

CashierStateManager* WorkerCashierAI::Machine() const {
  // The unchecked cast relies on SetStateManager storing a CashierStateManager; before that the
  // result is null, which callers test.
  return static_cast<CashierStateManager*>(stateManager.get());
}

void WorkerCashierAI::ActiveStartWorkState() {
  if (CashierStateManager* m = Machine()) m->SwitchState(m->findCounterState);
}

void WorkerCashierAI::ActiveGoToCounterState() {
  if (CashierStateManager* m = Machine()) m->SwitchState(m->gotoCounterState);
}

// Call only once AI is set, as StartStateManager does before entering the first state.
WorkerCashierAI& CashierStateManager::Cashier() const { return static_cast<WorkerCashierAI&>(*AI); }

}  // namespace game
