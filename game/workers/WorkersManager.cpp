/*
 * Brings job candidates to the shop and carries each interview to a hire or a rejection.
 * SetupWorkers, run at start and again when the licence is bought, prepares the card and starts
 * the routine that spawns candidates. A tap on one arrives as OnWorkerInteract, which takes the
 * player's controls and opens the card; its answer comes back as an event to HireWorker or
 * RejectWorker, and both return the controls. The routine and the hiring share hiredNames, which
 * decides who is still offered.
 */
#include "game/workers/WorkersManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "game/core/DB.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/WorkerEvents.h"
#include "game/customers/UniqueRandom.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_InteractionsDetector.h"
#include "game/player/Pl_Manager.h"
#include "game/player/Pl_UIManager.h"
#include "game/workers/WorkerAI.h"
#include "game/workers/WorkerCanvas.h"

namespace game {

namespace E = EventsManager;
using W = WorkersManager;

// Each listener added here needs its Remove in OnDisable, or events would still reach a disabled
// manager.
void W::OnEnable() {
  E::OnWorkerLicenseBought.Add(this, &W::SetupWorkers);
  E::OnWorkerInteract.Add(this, &W::SetCurrentWorker);
  E::OnWorkerHired.Add(this, &W::HireWorker);
  E::OnWorkerRejected.Add(this, &W::RejectWorker);
  E::OnGetRestockerWorkerAI.Add(this, &W::GetCurrentWorker);
}

void W::OnDisable() {
  E::OnWorkerLicenseBought.Remove(this, &W::SetupWorkers);
  E::OnWorkerInteract.Remove(this, &W::SetCurrentWorker);
  E::OnWorkerHired.Remove(this, &W::HireWorker);
  E::OnWorkerRejected.Remove(this, &W::RejectWorker);
  E::OnGetRestockerWorkerAI.Remove(this, &W::GetCurrentWorker);
}

void W::Start() { SetupWorkers(); }

void W::SetupWorkers() {
  // Without the licence nothing is prepared; OnWorkerLicenseBought calls this method again.
  if (DB::WorkerHiringLicence() == 0) return;
  if (!workerCanvas) {
    const GameplayManager* gameplay = E::DoFireGetGameplayManager();
    engine::GameObject* container =
        gameplay && gameplay->uiManager ? gameplay->uiManager->uiContainer.get() : nullptr;
    engine::GameObject* card = engine::Instantiate(engine::Resources::Load(workerCanvasResPath),
                                                   container ? &container->transform() : nullptr);
    workerCanvas.Reset(card ? card->GetComponent<WorkerCanvas>() : nullptr);
    if (!workerCanvas) {
      engine::Log::Error("No hiring card at \"{}\": no candidates come", workerCanvasResPath);
      return;
    }
  }
  // A repeated call replaces the running routine, so candidates do not come from two at once.
  // Passes start over from the first kind, while hiredNames and the spots given out are kept.
  StopCoroutine(Cor_Spawning);
  Cor_Spawning = StartCoroutine(SpawnCandidates());
}

engine::Routine W::SpawnCandidates() {
  const size_t kinds = workersResNames.size();
  size_t k = 0;
  // Two kinds and a limit of 3 make 6 passes, with k going 0, 1, 0, 1, 0, 1. A negative limit
  // counts as 0. With no kinds the loop does not run, so workersResNames is not indexed and the
  // remainder by kinds is not taken.
  for (size_t pass = 0; pass < kinds * static_cast<size_t>(std::max(spawnLimit, 0)); ++pass) {
    const std::string& name = workersResNames[k];
    engine::GameObject* spawnPoint =
        spawnPoints.empty()
            ? nullptr
            : spawnPoints[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spawnPoints.size())))].get();
    // A kind no longer offered still uses up its pass and its delay.
    if (std::find(hiredNames.begin(), hiredNames.end(), name) == hiredNames.end())
      SpawnCandidate(name, spawnPoint);
    k = (k + 1) % kinds;
    co_await engine::WaitForSeconds{engine::Random::Range(spawnDelayRange.x, spawnDelayRange.y)};
  }
  Cor_Spawning = 0;
}

void W::SpawnCandidate(const std::string& name, engine::GameObject* spawnPoint) {
  if (!spawnPoint) {
    engine::Log::Error("No spawn point for job candidates");
    return;
  }
  // Each hiring spot takes one candidate a day: with none left, nobody comes rather than two
  // standing on one spot.
  const int spot = UniqueRandomInt(spawnPointsValues, 0, static_cast<int>(walkEndPoints.size()));
  if (spot < 0) {
    engine::Log::Info("No free hiring spot: candidate \"{}\" does not come", name);
    return;
  }
  const std::string path = workersResPath + name;
  const engine::Transform& at = spawnPoint->transform();
  engine::GameObject* spawned = engine::Instantiate(engine::Resources::Load(path), at.position(), at.rotation(),
                                                    AiContainer ? &AiContainer->transform() : nullptr);
  WorkerAI* worker = spawned ? spawned->GetComponent<WorkerAI>() : nullptr;
  if (!worker) {
    engine::Log::Error("No worker template at \"{}\"", path);
    // The template loaded but carries no WorkerAI, so its instance is removed rather than left
    // standing in the scene.
    if (spawned) engine::Destroy(spawned);
    return;
  }
  // The plain template name is what HireWorker looks up in hiredNames. It is set before SetData,
  // which may already log it while starting the state machine.
  spawned->name = name;
  worker->SetData(spawnPoint, walkEndPoints[static_cast<size_t>(spot)].get(), shopLookPoint.get(), *this);
  ai.emplace_back(worker);
}

void W::SetCurrentWorker(WorkerAI* worker) {
  currentWorker.Reset(worker);
  if (!worker) return;
  SetPlayerControls(false);
  // Null matches no item, so every listening WorkerItem drops its outline and tap target.
  E::DoFireOnItemInteract(nullptr);
  // With no offers SetData returns without showing the card, which the IsOpen test below catches.
  if (workerCanvas) workerCanvas->SetData(worker->type);
  // Without a card to answer, the interview ends at once rather than leave the player without
  // controls.
  if (!workerCanvas || !workerCanvas->IsOpen()) {
    engine::Log::Error("The hiring card cannot open: candidate \"{}\" is sent away", worker->gameObject().name);
    RejectWorker();
  }
}

void W::HireWorker() {
  WorkerAI* hired = currentWorker.get();
  if (!hired) {
    engine::Log::Warning("A hire with no candidate interviewed");
    // The controls are returned here too, or the player would stay without them after the card
    // closes.
    SetPlayerControls(true);
    return;
  }
  const std::string& name = hired->gameObject().name;
  // Takes every kind off offer, not just the hired one, so the routine still running brings nobody
  // else. With templates A and B, hiring A lists both.
  if (std::find(hiredNames.begin(), hiredNames.end(), name) == hiredNames.end())
    for (const std::string& kind : workersResNames)
      if (std::find(hiredNames.begin(), hiredNames.end(), kind) == hiredNames.end()) hiredNames.push_back(kind);
  // The hired candidate is excluded by pointer because IsHired is still false for it: it enters a
  // working state only further down. Destroyed and inactive candidates are passed over.
  for (const auto& candidate : ai)
    if (candidate && candidate.get() != hired && candidate->gameObject().activeSelf() && !candidate->IsHired())
      candidate->ActiveLeaveState();
  hiredWorker.Reset(hired);
  engine::Log::Info("Hired {} \"{}\"", ToString(hired->type), name);
  hired->ActiveStartWorkState();
  SetPlayerControls(true);
}

// Serves the player's refusal as well as SetCurrentWorker's fallback when the card does not open.
// hiredNames is left alone, so the same kind can come again.
void W::RejectWorker() {
  if (currentWorker) currentWorker->ActiveLeaveState();
  SetPlayerControls(true);
}

// A hired cashier also gives null, since the listeners of this event ask for a restocker.
WorkerAI* W::GetCurrentWorker() const {
  return hiredWorker && hiredWorker->type == WorkerTypes::Restocker ? hiredWorker.get() : nullptr;
}

void W::SetPlayerControls(bool enable) {
  const GameplayManager* gameplay = E::DoFireGetGameplayManager();
  const Pl_Manager* player = gameplay ? gameplay->pl_Manager.get() : nullptr;
  if (!player) return;
  // Each part is tested on its own, so an absent one does not keep the others from being switched.
  if (Pl_Controller* controller = player->pl_Controller.get()) {
    if (controller->controller) controller->controller->SetEnabled(enable);
    controller->isControllable = enable;
  }
  if (player->pl_UIManager) player->pl_UIManager->SetControlsCanvas(enable);
  if (player->pl_InteractionsDetector) player->pl_InteractionsDetector->canInteract = enable;
}

}  // namespace game
