/*
 * Runs one customer's states: Update drives the current one, and SwitchState makes the changes
 * after the start while keeping DB::CustomersInShop in step.
 */
#include "game/customers/CustomerStateManager.h"

#include "engine/core/Log.h"
#include "engine/core/Wired.h"
#include "game/core/DB.h"
#include "game/customers/CustomerAI.h"

namespace game {

void CustomerStateManager::StartStateManager() {
  AI.Reset(gameObject().GetComponent<CustomerAI>());
  currentState = &walkState;
  currentState->EnterState(*this);
}

void CustomerStateManager::Update() {
  if (currentState && AI) currentState->UpdateState(*this);
}

void CustomerStateManager::SwitchState(CustomerBaseState& newState) {
  if (!AI) AI.Reset(gameObject().GetComponent<CustomerAI>());
  RETURN_IF_UNWIRED(AI);
  const bool wasInside = currentState && currentState->CountsAsInside();
  if (currentState) currentState->ExitState(*this);
  // Only a change between inside and outside moves the count: C_WalkState to C_GoToStorageState
  // adds 1, C_ShoppingState to C_GoToCounterState adds nothing.
  if (newState.CountsAsInside() != wasInside) DB::CustomersInShop += wasInside ? -1 : 1;
  engine::Log::Debug("Customer \"{}\": {} -> {}", gameObject().name,
                     currentState ? currentState->Name() : "no state", newState.Name());
  currentState = &newState;
  // Comes last because EnterState may itself call SwitchState, which must find the new state as
  // current.
  newState.EnterState(*this);
}

}  // namespace game
