#pragma once
// One worker, from job candidate to hired hand: its kind, its walk points and the small
// operations every state shares (walking comes with NavWalker; the interaction child, the
// thought bubble). Each kind brings its own state machine and its own manager.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Handle.h"
#include "game/core/Enums.h"
#include "game/core/NavWalker.h"
#include "game/workers/WorkerStateManager.h"

namespace game {

class WorkerThoughtBubble;
class WorkersManager;

class WorkerAI : public NavWalker {
 public:
  // Animation parameters of the worker's controller.
  static constexpr std::string_view kWalking = "isWalking";
  static constexpr std::string_view kWorking = "isWorking";
  // The carrying pose is layer 1, faded in and out by its weight.
  static constexpr int kCarryLayer = 1;

  WorkerTypes type = WorkerTypes::Cashier;
  engine::Handle<engine::GameObject> interactionItem;  // carries the WorkerItem the player talks to
  engine::Handle<engine::GameObject> walkStartPoint;   // its spawn point, where it leaves to
  engine::Handle<engine::GameObject> walkEndPoint;     // its hiring spot
  engine::Handle<engine::GameObject> shopLookPoint;    // what a waiting candidate faces
  engine::Handle<WorkerThoughtBubble> thoughtBubble;
  engine::Handle<WorkerStateManager> stateManager;

  // Once, when the candidate is spawned: wires it to the shop and starts it walking to its spot.
  void SetData(engine::GameObject* startPoint, engine::GameObject* endPoint, engine::GameObject* shopPoint,
               WorkersManager& manager);

  // Takes the kind's state machine on the worker's own object and starts it.
  virtual void SetStateManager() = 0;
  // Takes the kind's manager on the workers manager's object.
  virtual void SetWorkerManager(WorkersManager& manager) = 0;
  // Hired: the kind's first working state.
  virtual void ActiveStartWorkState() = 0;
  void ActiveHiringWaitState();
  void ActiveLeaveState();
  bool IsHired() const;

  // Walks to `point` (or stays put without one) with the walking animation; Stop ends it.
  void WalkTo(const engine::GameObject* point);
  void Stop();
  void ShowInteraction(bool visible);
  // The bubble over its head: a text shown, or hidden.
  void Say(std::string_view text);
  void HideBubble();
  // Turns to face `point` at once.
  void Face(const engine::GameObject* point);

 protected:
  // The machine every kind's SetStateManager finds and starts.
  template <class Machine>
  Machine* StartMachine() {
    Machine* machine = gameObject().GetComponent<Machine>();
    stateManager.Reset(machine);
    if (machine) machine->StartStateManager();
    else engine::Log::Error("Worker \"{}\" has no state machine", gameObject().name);
    return machine;
  }
};

}  // namespace game
