/*
 * Each walking state starts its trip in EnterState, polls TravelStatus in UpdateState and stops
 * the walker in ExitState. The walk in ends in the waiting state, which switches nowhere by
 * itself, and the walk out ends with the candidate's object switched off.
 */
#include "game/workers/HiringStates.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/workers/WorkerAI.h"
#include "game/workers/WorkerStateManager.h"

namespace game {

using Travel = NavWalker::Travel;

// ---- Walk to hire ----

void W_WalkToHireState::EnterState(WorkerStateManager& m) { m.AI->WalkTo(m.AI->walkEndPoint.get()); }

void W_WalkToHireState::UpdateState(WorkerStateManager& m) {
  const Travel travel = m.AI->TravelStatus();
  if (travel == Travel::Walking) return;
  // Being blocked is only logged: the candidate goes on to the waiting state just as on arrival.
  if (travel == Travel::Blocked)
    engine::Log::Warning("Candidate \"{}\" cannot reach its hiring spot and waits where it is",
                         m.gameObject().name);
  m.SwitchState(m.waitForHiringState);
}

void W_WalkToHireState::ExitState(WorkerStateManager& m) { m.AI->Stop(); }

// ---- Wait for hiring ----

void W_WaitForHiringState::EnterState(WorkerStateManager&) {
  t = 0;
  turned = false;
}

void W_WaitForHiringState::UpdateState(WorkerStateManager& m) {
  WorkerAI& ai = *m.AI;
  if (turned || !ai.shopLookPoint) return;
  t += engine::Time::deltaTime();
  engine::Vec3 to = ai.shopLookPoint->transform().position() - ai.transform().position();
  to.y = 0;
  // Standing on the look point leaves no direction to normalize, so the turn counts as done.
  if (to.Length() < 1e-4f) {
    turned = true;
    return;
  }
  const engine::Quat goal = engine::Quat::LookRotation(to.Normalized());
  ai.TurnTowards(goal, t);
  turned = engine::Quat::Angle(ai.transform().rotation(), goal) < kFacedDegrees;
}

// ---- Leave ----

void W_LeaveState::EnterState(WorkerStateManager& m) {
  m.AI->WalkTo(m.AI->walkStartPoint.get());
  m.AI->ShowInteraction(false);
}

void W_LeaveState::UpdateState(WorkerStateManager& m) {
  // Arrived and Blocked both end the walk, so a candidate with no way out vanishes where it
  // stands.
  if (m.AI->TravelStatus() != Travel::Walking) m.gameObject().SetActive(false);
}

void W_LeaveState::ExitState(WorkerStateManager& m) { m.AI->Stop(); }

}  // namespace game
