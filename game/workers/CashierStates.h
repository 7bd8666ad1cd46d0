#pragma once
// The hired cashier's day: it waits at its spot until the player is not at the till, walks
// behind the counter and claims it, then serves the queue on its own to the end of the day:
// a product scanned every 2 seconds, and once they are all scanned the bill booked straight
// into the cash balance and the next customer called.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/workers/WorkerBaseState.h"

namespace game {

class CashierStateManager;
class CheckoutItem;

using CashierBaseState = KindState<CashierStateManager>;

class WC_FindCounterState : public CashierBaseState {
 public:
  WC_FindCounterState() : CashierBaseState(WorkerStateId::WC_FindCounter) {}
  static constexpr std::string_view kOccupied = "Counter Already Occupied";

  CheckTimer check;
  bool spotReached = false;

 protected:
  void Enter(CashierStateManager& manager) override;
  void Update(CashierStateManager& manager) override;
  void Exit(CashierStateManager& manager) override;
  bool HasWork(CashierStateManager& manager) const override;
};

class WC_GotoCounterState : public CashierBaseState {
 public:
  WC_GotoCounterState() : CashierBaseState(WorkerStateId::WC_GotoCounter) {}
  CheckTimer check;

 protected:
  void Enter(CashierStateManager& manager) override;
  void Update(CashierStateManager& manager) override;
  void Exit(CashierStateManager& manager) override;
};

class WC_StartCheckout : public CashierBaseState {
 public:
  WC_StartCheckout() : CashierBaseState(WorkerStateId::WC_StartCheckout) {}

  CheckTimer check;
  engine::Handle<CheckoutItem> counter;
  float totalBill = 0;  // what has been scanned for the customer at the till

 protected:
  void Enter(CashierStateManager& manager) override;
  void Update(CashierStateManager& manager) override;
  void Exit(CashierStateManager&) override {}
  // Work waits while a customer stands at the till; each step served counts as progress.
  bool HasWork(CashierStateManager& manager) const override;

 private:
  void ServeStep(CashierStateManager& manager);
};

}  // namespace game
