/*
 * Runs a worker's current state each frame and moves it from one state to the next, timing how
 * long each has lasted for the stuck check.
 */
#include "game/workers/WorkerStateManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wired.h"
#include "game/workers/WorkerAI.h"

namespace game {

void WorkerStateManager::StartStateManager() {
  AI.Reset(gameObject().GetComponent<WorkerAI>());
  currentState = &walkToHireState;
  stateSeconds_ = 0;
  currentState->EnterState(*this);
}

void WorkerStateManager::Update() {
  if (!currentState || !AI) return;
  stateSeconds_ += engine::Time::deltaTime();
  currentState->UpdateState(*this);
}

void WorkerStateManager::SwitchState(WorkerBaseState& newState) {
  // Finds the worker when a switch comes before StartStateManager has run.
  if (!AI) AI.Reset(gameObject().GetComponent<WorkerAI>());
  RETURN_IF_UNWIRED(AI);
  if (currentState) currentState->ExitState(*this);
  engine::Log::Debug("Worker \"{}\": {} -> {}", gameObject().name,
                     currentState ? currentState->Name() : "no state", newState.Name());
  // State and clock are set before the entry runs, so an entry that itself switches on keeps its
  // new state.
  currentState = &newState;
  stateSeconds_ = 0;
  newState.EnterState(*this);
}

}  // namespace game
