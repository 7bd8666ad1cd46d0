/*
 * Ties a worker to the restocker's state machine and manager, and turns orders into state
 * switches. The storage and rack chosen for a trip are kept on the worker, where its states can
 * read them.
 */
#include "game/workers/WorkerRestockerAI.h"

#include "engine/core/Log.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/Storage.h"
#include "game/workers/RestockManager.h"
#include "game/workers/RestockerStateManager.h"
#include "game/workers/WorkersManager.h"

namespace game {

void WorkerRestockerAI::SetStateManager() { StartMachine<RestockerStateManager>(); }

void WorkerRestockerAI::SetWorkerManager(WorkersManager& manager) {
  rManager.Reset(manager.gameObject().GetComponent<RestockManager>());
  if (!rManager) engine::Log::Error("The workers manager has no restock manager");
}

RestockerStateManager* WorkerRestockerAI::Machine() const {
  // The unchecked cast relies on SetStateManager storing a RestockerStateManager; before that the
  // result is null, which callers test.
  return static_cast<RestockerStateManager*>(stateManager.get());
}

void WorkerRestockerAI::ActiveStartWorkState() {
  if (RestockerStateManager* m = Machine()) m->SwitchState(m->findClothesState);
}

void WorkerRestockerAI::ActiveGoToClothState() {
  if (RestockerStateManager* m = Machine()) m->SwitchState(m->goToClotheState);
}

void WorkerRestockerAI::ActiveGoToStorageState(Storage& storage, HangerContainer& rack) {
  // Both targets are stored before the switch, because SwitchState runs the new state's entry at
  // once.
  selectedStorage = &storage;
  selectedRack = &rack;
  if (RestockerStateManager* m = Machine()) m->SwitchState(m->goToStorageState);
}

void WorkerRestockerAI::SetCarryWeight(float weight) {
  if (anim) anim->SetLayerWeight(kCarryLayer, weight);
}

// Call only once AI is set, as StartStateManager does before entering the first state.
WorkerRestockerAI& RestockerStateManager::Restocker() const { return static_cast<WorkerRestockerAI&>(*AI); }

}  // namespace game
