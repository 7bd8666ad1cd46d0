/*
 * Seven states that RestockerStateManager holds as members, so one object of each serves every
 * round and its fields outlive a visit; Enter therefore sets them afresh. Nothing passes from
 * state to state through these fields: the batch lives in RestockManager, and the pile and chosen
 * rack are reached through WorkerRestockerAI.
 */
#pragma once
// The hired restocker's loop: wait at its spot until something lies waiting to be shelved,
// fetch up to five such items one by one into its arms, find a rack that takes them, walk to
// its stand and hang them one every few seconds, then let its arms down and start over.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/ClotheDataType.h"
#include "game/workers/WorkerBaseState.h"

namespace game {

class RestockerStateManager;

using RestockerBaseState = KindState<RestockerStateManager>;

class WR_FindClothesState : public RestockerBaseState {
 public:
  WR_FindClothesState() : RestockerBaseState(WorkerStateId::WR_FindClothes) {}
  static constexpr std::string_view kNothingToPlace = "No Clothes to place! Order Some";

  CheckTimer check;
  // Set once the walk to the spot has ended, whether by arrival or by a blocked path.
  bool spotReached = false;

 protected:
  void Enter(RestockerStateManager& manager) override;
  void Update(RestockerStateManager& manager) override;
  void Exit(RestockerStateManager& manager) override;
  bool HasWork(RestockerStateManager& manager) const override;
};

// Walks to the front item of the batch. An unreachable item is dropped and the next one tried; if
// the player took a chosen item, control returns to WR_FindClothesState.
class WR_GoToClotheState : public RestockerBaseState {
 public:
  WR_GoToClotheState() : RestockerBaseState(WorkerStateId::WR_GoToClothe) {}
  CheckTimer check;
  engine::Vec3 targetPoint;

 protected:
  void Enter(RestockerStateManager& manager) override;
  void Update(RestockerStateManager& manager) override;
  void Exit(RestockerStateManager& manager) override;
};

// Takes one item and chooses the next state within Enter, which is why Update is empty.
class WR_PickClotheState : public RestockerBaseState {
 public:
  WR_PickClotheState() : RestockerBaseState(WorkerStateId::WR_PickClothe) {}

 protected:
  void Enter(RestockerStateManager& manager) override;
  void Update(RestockerStateManager&) override {}
  void Exit(RestockerStateManager&) override {}
};

class WR_FindStorageState : public RestockerBaseState {
 public:
  WR_FindStorageState() : RestockerBaseState(WorkerStateId::WR_FindStorage) {}
  static constexpr std::string_view kShelvesFull = "All Shelves have been fully stocked, Order Some";

  CheckTimer check;
  bool spotReached = false;
  ClotheDataType carriedType = ClotheDataType::None;

 protected:
  void Enter(RestockerStateManager& manager) override;
  void Update(RestockerStateManager& manager) override;
  void Exit(RestockerStateManager& manager) override;
  bool HasWork(RestockerStateManager& manager) const override;
};

class WR_GoToStorageState : public RestockerBaseState {
 public:
  WR_GoToStorageState() : RestockerBaseState(WorkerStateId::WR_GoToStorage) {}
  CheckTimer check;
  // Drawn at random from the stand's standPoints; empty if it has none, and the walk then goes to
  // the stand itself.
  engine::Handle<engine::GameObject> standPoint;

 protected:
  void Enter(RestockerStateManager& manager) override;
  void Update(RestockerStateManager& manager) override;
  void Exit(RestockerStateManager& manager) override;
};

class WR_PlaceProductState : public RestockerBaseState {
 public:
  WR_PlaceProductState() : RestockerBaseState(WorkerStateId::WR_PlaceProduct) {}
  CheckTimer check;
  // Refreshed before each item is hung, since one pile can hold several types.
  ClotheDataType carriedType = ClotheDataType::None;

 protected:
  void Enter(RestockerStateManager& manager) override;
  void Update(RestockerStateManager& manager) override;
  void Exit(RestockerStateManager& manager) override;
};

class WR_ResetWorkerState : public RestockerBaseState {
 public:
  WR_ResetWorkerState() : RestockerBaseState(WorkerStateId::WR_ResetWorker) {}
  // Seconds since Enter; from 1 on the arms are down and the loop restarts.
  float fade = 0;

 protected:
  void Enter(RestockerStateManager& manager) override;
  void Update(RestockerStateManager& manager) override;
  void Exit(RestockerStateManager&) override {}
};

}  // namespace game
