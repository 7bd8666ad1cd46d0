#pragma once
// The states that take a customer along the street, into the shop, from stand to stand through
// its shopping list, optionally through a fitting room, and out again when it found nothing.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/ClotheDataType.h"
#include "game/customers/CustomerBaseState.h"

namespace game {

class ClotheData;
class HangerContainer;
class Storage;

// Walks the street to its end, then starts again from the walk start (or vanishes once the day
// has ended). The shop trigger may admit it on the way.
class C_WalkState : public CustomerBaseState {
 public:
  C_WalkState() : CustomerBaseState(CustomerStateId::Walk) {}
  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
};

// Walks to a stand point of the current stand, or of a random stand when it has none yet.
class C_GoToStorageState : public CustomerBaseState {
 public:
  C_GoToStorageState() : CustomerBaseState(CustomerStateId::GoToStorage) {}

  engine::Handle<engine::GameObject> storageStandPoint;

  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
};

// Works through the shopping list at the stands: finds the stand with the wanted product type,
// reaches for an item, refuses it when too dear, or takes it into the hand and then the bag.
class C_ShoppingState : public CustomerBaseState {
 public:
  C_ShoppingState() : CustomerBaseState(CustomerStateId::Shopping) {}

  static constexpr float kReachTime = 1.3f;     // facing the stand before taking an item
  static constexpr float kBaggingTime = 1.8f;   // item in hand before it goes into the bag
  static constexpr float kTooDearShare = 0.9f;  // of the maximum price

  float timer = 0;
  bool isProductPicked = false;
  engine::Handle<ClotheData> shoppedProduct;
  float lerp = 0;
  engine::Handle<engine::GameObject> standPoint;
  ClotheDataType clotheTypeToShop = ClotheDataType::None;
  ClotheDataType notFoundClotheType = ClotheDataType::None;
  engine::Handle<Storage> storage;
  engine::Handle<HangerContainer> container;
  bool randomnessIsInFavor = false;

  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;

  // The list is used up with items in the bag: a fitting room when the favour test failed,
  // else the thief's way out when the day's thief rule allows it, else the counter.
  void FinishShopping(CustomerStateManager& manager, bool favourable);

 private:
  void SetStand(CustomerStateManager& manager);
  bool Search();
  void MoveOn(CustomerStateManager& manager, bool found);
  void ReachForProduct(CustomerStateManager& manager);
  void BagProduct(CustomerStateManager& manager);
  void TryFittingRoom(CustomerStateManager& manager);
  static bool MayTurnThief(const CustomerStateManager& manager);
};

// Nothing on the list was bought: the customer stands there angry, then walks out.
class C_ShopFailState : public CustomerBaseState {
 public:
  C_ShopFailState() : CustomerBaseState(CustomerStateId::ShopFail) {}

  static constexpr float kAngryTime = 2.7f;
  float timer = 0;

  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
};

class C_GoToFittingState : public CustomerBaseState {
 public:
  C_GoToFittingState() : CustomerBaseState(CustomerStateId::GoToFitting) {}

  engine::Handle<engine::GameObject> enterPoint;

  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
};

// Steps into the cubicle, closes the curtains and tries the clothes on.
class C_InFittingRoomState : public CustomerBaseState {
 public:
  C_InFittingRoomState() : CustomerBaseState(CustomerStateId::InFittingRoom) {}

  static constexpr float kTryOnTime = 5;
  engine::Handle<engine::GameObject> insidePoint;
  bool isInside = false;
  float timer = 0;

  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
};

// Opens the curtains, frees the room at once and steps back out to its enter point.
class C_OutFittingRoomState : public CustomerBaseState {
 public:
  C_OutFittingRoomState() : CustomerBaseState(CustomerStateId::OutFittingRoom) {}

  engine::Handle<engine::GameObject> enterPoint;

  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
};

}  // namespace game
