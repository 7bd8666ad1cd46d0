#pragma once
// The states every candidate goes through, whatever its kind: the walk from its spawn point to
// its hiring spot, the wait there turned toward the shop, and the walk back out when it is sent
// away (it then vanishes).
#include "game/workers/WorkerBaseState.h"

namespace game {

class W_WalkToHireState : public WorkerBaseState {
 public:
  W_WalkToHireState() : WorkerBaseState(WorkerStateId::WalkToHire) {}
  void EnterState(WorkerStateManager& manager) override;
  void UpdateState(WorkerStateManager& manager) override;
  void ExitState(WorkerStateManager& manager) override;
};

class W_WaitForHiringState : public WorkerBaseState {
 public:
  W_WaitForHiringState() : WorkerBaseState(WorkerStateId::WaitForHiring) {}
  static constexpr float kFacedDegrees = 0.1f;

  float t = 0;
  bool turned = false;

  void EnterState(WorkerStateManager& manager) override;
  void UpdateState(WorkerStateManager& manager) override;
  void ExitState(WorkerStateManager&) override {}
  // A candidate waits for the player as long as it takes.
  bool WorkWaiting(WorkerStateManager&) const override { return false; }
};

class W_LeaveState : public WorkerBaseState {
 public:
  W_LeaveState() : WorkerBaseState(WorkerStateId::Leave) {}
  void EnterState(WorkerStateManager& manager) override;
  void UpdateState(WorkerStateManager& manager) override;
  void ExitState(WorkerStateManager& manager) override;
};

}  // namespace game
