#pragma once
// Job candidates and hiring. Once the shop owns the worker-hiring licence, candidates come one
// after another, alternately of each kind, from the spawn points to hiring spots outside the
// shop and wait there. Tapping one starts the interview: the controls go and the hiring card
// opens. A hire sends every other candidate away and puts the new worker to work; nobody else
// is offered that day. A rejection sends the candidate away and later ones keep coming. Workers
// last one shop day: hiring is paid, and done again, every day.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace game {

class WorkerAI;
class WorkerCanvas;

class WorkersManager : public engine::Component {
 public:
  std::string workerCanvasResPath = "Gameplay/UI/Worker/WorkerCanvas";
  engine::Handle<WorkerCanvas> workerCanvas;
  std::string workersResPath = "Gameplay/AI/Workers/";
  std::vector<std::string> workersResNames;  // the kinds' templates, offered in turn
  std::vector<engine::Handle<engine::GameObject>> spawnPoints;
  engine::Handle<engine::GameObject> AiContainer;
  int spawnLimit = 0;            // candidate passes per template name
  engine::Vec2 spawnDelayRange;  // seconds after each pass, (min, max)
  std::vector<engine::Handle<WorkerAI>> ai;  // every candidate spawned today
  std::vector<int> spawnPointsValues;        // hiring spots given out today
  std::vector<std::string> hiredNames;       // templates no longer offered today
  std::vector<engine::Handle<engine::GameObject>> walkEndPoints;  // the hiring spots
  engine::Handle<engine::GameObject> shopLookPoint;
  engine::Handle<WorkerAI> currentWorker;  // the candidate last interviewed
  engine::Handle<WorkerAI> hiredWorker;    // today's worker, once hired
  engine::RoutineId Cor_Spawning = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // With the licence owned: the hiring card (hidden) and the candidates' routine, restarted.
  void SetupWorkers();
  void SetCurrentWorker(WorkerAI* worker);
  void HireWorker();
  void RejectWorker();
  // The restocker at work today, if any (its carried garments are saved with the shop's).
  WorkerAI* GetCurrentWorker() const;

 private:
  engine::Routine SpawnCandidates();
  void SpawnCandidate(const std::string& name, engine::GameObject* spawnPoint);
  void SetPlayerControls(bool enable);
};

}  // namespace game
