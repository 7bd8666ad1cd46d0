#pragma once
// A customer's finite state machine: one instance of every state, the current one updated every
// frame. Switching runs the old state's exit and the new state's entry, also when both are the
// same state (the queue's move-up re-enters the queue state to walk to the new place).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/customers/CheckoutStates.h"
#include "game/customers/ShoppingStates.h"
#include "game/customers/ThiefStates.h"

namespace game {

class CustomerAI;

class CustomerStateManager : public engine::Component {
 public:
  engine::Handle<CustomerAI> AI;
  CustomerBaseState* currentState = nullptr;
  C_WalkState walkState;
  C_GoToStorageState GoToStorageState;
  C_ShoppingState ShoppingState;
  C_ShopFailState ShopFailState;
  C_GoToFittingState GoToFittingState;
  C_InFittingRoomState InFittingRoomState;
  C_OutFittingRoomState OutFittingRoomState;
  C_GoToCounterState GoToCounterState;
  C_GoToCounterLineState GoToCounterLineState;
  C_CheckoutWaitState CheckoutWaitState;
  C_PaymentState PaymentState;
  C_ThiefState ThiefState;
  C_FallState FallState;

  void StartStateManager();
  void Update() override;
  void SwitchState(CustomerBaseState& newState);
  bool IsIn(const CustomerBaseState& state) const { return currentState == &state; }
};

}  // namespace game
