#pragma once
// A worker's finite state machine: one instance of every state, the current one updated every
// frame. Switching runs the old state's exit and the new state's entry, also when both are the
// same state. The cashier's and the restocker's machines add their working states to the
// hiring states every candidate shares.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/workers/HiringStates.h"

namespace game {

class WorkerAI;

class WorkerStateManager : public engine::Component {
 public:
  // A worker that stays this long in one state while work waits for it is stuck.
  static constexpr float kStuckSeconds = 30;

  engine::Handle<WorkerAI> AI;
  WorkerBaseState* currentState = nullptr;
  W_WalkToHireState walkToHireState;
  W_WaitForHiringState waitForHiringState;
  W_LeaveState leaveState;

  void StartStateManager();
  void Update() override;
  void SwitchState(WorkerBaseState& newState);
  bool IsIn(const WorkerBaseState& state) const { return currentState == &state; }
  // Seconds since the current state began, or since the state last made progress.
  float StateSeconds() const { return stateSeconds_; }
  // A state that works in steps without switching (serving the queue) counts each step.
  void MarkProgress() { stateSeconds_ = 0; }
  bool IsStuck() { return currentState && stateSeconds_ > kStuckSeconds && currentState->WorkWaiting(*this); }

 private:
  float stateSeconds_ = 0;
};

}  // namespace game
