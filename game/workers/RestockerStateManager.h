#pragma once
// The restocker's machine: the hiring states and the loop of its working day.
#include "game/workers/RestockerStates.h"
#include "game/workers/WorkerStateManager.h"

namespace game {

class WorkerRestockerAI;

class RestockerStateManager : public WorkerStateManager {
 public:
  WR_FindClothesState findClothesState;
  WR_GoToClotheState goToClotheState;
  WR_PickClotheState pickClotheState;
  WR_FindStorageState findStorageState;
  WR_GoToStorageState goToStorageState;
  WR_PlaceProductState placeProductState;
  WR_ResetWorkerState resetWorkerState;

  WorkerRestockerAI& Restocker() const;
};

}  // namespace game
