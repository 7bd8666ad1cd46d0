#pragma once
// A customer who turned thief sneaks off toward the end of the street with its goods; tapped on
// the way it falls, screams and drops everything on the shop floor.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/customers/CustomerBaseState.h"

namespace game {

class C_ThiefState : public CustomerBaseState {
 public:
  C_ThiefState() : CustomerBaseState(CustomerStateId::Thief) {}

  static constexpr float kSneakSpeed = 1.2f;

  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
};

class C_FallState : public CustomerBaseState {
 public:
  C_FallState() : CustomerBaseState(CustomerStateId::Fall) {}

  static constexpr float kHitTime = 1;
  static constexpr float kFallTime = 2.7f;

  float timer = 0;
  engine::Handle<engine::GameObject> playerTrans;
  bool screamEnabled = false;

  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;

 private:
  static void DropGoods(CustomerStateManager& manager);
};

}  // namespace game
