#include "game/customers/CustomerStateManager.h"

#include "engine/core/Wired.h"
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
  if (currentState) currentState->ExitState(*this);
  currentState = &newState;
  newState.EnterState(*this);
}

}  // namespace game
