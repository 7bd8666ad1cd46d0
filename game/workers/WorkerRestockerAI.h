#pragma once
// A restocker: a worker who fetches waiting garments and shoes in batches and hangs them on
// racks that take them.
#include "engine/core/Handle.h"
#include "game/workers/WorkerAI.h"

namespace game {

class HandIK;
class HangerContainer;
class RestockManager;
class RestockerStateManager;
class StackHandler;
class Storage;

class WorkerRestockerAI : public WorkerAI {
 public:
  engine::Handle<RestockManager> rManager;
  engine::Handle<HandIK> handIK;
  engine::Handle<StackHandler> boxPickPoint;  // what it carries
  engine::Handle<engine::GameObject> workStartPoint;  // its waiting spot, taken on first need
  engine::Handle<Storage> selectedStorage;
  engine::Handle<HangerContainer> selectedRack;
  float lookForBoxesInterval = 3, goToBoxInterval = 3, lookForShelvesInterval = 3, goToStorageInterval = 3,
        placeProductsInterval = 3;
  int itemsShelved = 0;  // hung on racks today

  void SetStateManager() override;
  void SetWorkerManager(WorkersManager& manager) override;
  void ActiveStartWorkState() override;
  void ActiveGoToClothState();
  void ActiveGoToStorageState(Storage& storage, HangerContainer& rack);
  RestockerStateManager* Machine() const;
  // The carrying pose: layer weight 1 with the hands on the pile, faded out by a weight.
  void SetCarryWeight(float weight);
};

}  // namespace game
