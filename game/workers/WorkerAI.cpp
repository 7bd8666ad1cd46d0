/*
 * Gives a worker's states the operations they share: walking, turning, the bubble, the interaction
 * object and switches to waiting or leaving. SetData wires a spawned worker and then starts its
 * state machine, which drives it from there on. While no machine is attached, the two switches do
 * nothing and IsHired answers false.
 */
#include "game/workers/WorkerAI.h"

#include "engine/core/Log.h"
#include "game/workers/WorkerStateManager.h"
#include "game/workers/WorkerThoughtBubble.h"

namespace game {

using engine::Vec3;

void WorkerAI::SetData(engine::GameObject* startPoint, engine::GameObject* endPoint,
                       engine::GameObject* shopPoint, WorkersManager& manager) {
  anim.Reset(gameObject().GetComponent<engine::Animator>());
  agent.Reset(gameObject().GetComponent<engine::NavMeshAgent>());
  walkStartPoint = startPoint;
  walkEndPoint = endPoint;
  shopLookPoint = shopPoint;
  SetWorkerManager(manager);
  // Comes last because StartMachine enters the first state at once: points, agent and manager are
  // set before any state code runs.
  SetStateManager();
}

void WorkerAI::ActiveHiringWaitState() {
  if (stateManager) stateManager->SwitchState(stateManager->waitForHiringState);
}

void WorkerAI::ActiveLeaveState() {
  if (stateManager) stateManager->SwitchState(stateManager->leaveState);
}

bool WorkerAI::IsHired() const {
  return stateManager && stateManager->currentState && stateManager->currentState->Hired();
}

void WorkerAI::WalkTo(const engine::GameObject* point) {
  AgentAnimUpdate(true, kWalking, point ? point->transform().position() : transform().position(), walkSpeed);
}

void WorkerAI::Stop() { AgentAnimUpdate(false, kWalking, {}, 0); }

void WorkerAI::ShowInteraction(bool visible) {
  if (interactionItem) interactionItem->SetActive(visible);
}

void WorkerAI::Say(std::string_view text) {
  if (!thoughtBubble) return;
  thoughtBubble->SetText(text);
  thoughtBubble->gameObject().SetActive(true);
}

void WorkerAI::HideBubble() {
  if (thoughtBubble) thoughtBubble->gameObject().SetActive(false);
}

void WorkerAI::Face(const engine::GameObject* point) {
  if (!point) return;
  Vec3 to = point->transform().position() - transform().position();
  // Without the height difference the worker turns only about the vertical axis and does not tilt
  // toward a higher or lower point.
  to.y = 0;
  // A point directly above, below or on the worker leaves no direction to normalize, so the
  // rotation is kept.
  if (to.Length() > 1e-4f) transform().SetRotation(engine::Quat::LookRotation(to.Normalized()));
}

}  // namespace game
