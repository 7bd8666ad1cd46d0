#pragma once
// A cashier: a worker who takes over the till for the rest of the day once hired.
#include "engine/core/Handle.h"
#include "game/workers/WorkerAI.h"

namespace game {

class CashierManager;
class CashierStateManager;

class WorkerCashierAI : public WorkerAI {
 public:
  engine::Handle<CashierManager> cManager;
  engine::Handle<engine::GameObject> workStartPoint;     // its waiting spot, taken on first need
  engine::Handle<engine::GameObject> CounterStandPoint;  // behind the counter
  int lookForCounterInterval = 3;  // seconds
  int checkOutInterval = 2;        // seconds between two serving steps

  void SetStateManager() override;
  void SetWorkerManager(WorkersManager& manager) override;
  void ActiveStartWorkState() override;
  void SetStandPoint(engine::GameObject* point) { CounterStandPoint = point; }
  void ActiveGoToCounterState();
  CashierStateManager* Machine() const;
};

}  // namespace game
