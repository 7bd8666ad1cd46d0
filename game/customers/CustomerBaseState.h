#pragma once
// One state of a customer's state machine. Each customer owns one instance of every state, so a
// state keeps that customer's timers in its fields.
namespace game {

class CustomerStateManager;

class CustomerBaseState {
 public:
  virtual ~CustomerBaseState() = default;
  virtual void EnterState(CustomerStateManager& manager) = 0;
  // Every frame while current. A state that switches returns at once: it is no longer current.
  virtual void UpdateState(CustomerStateManager& manager) = 0;
  virtual void ExitState(CustomerStateManager& manager) = 0;
};

}  // namespace game
