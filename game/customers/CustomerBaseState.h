#pragma once
// One state of a customer's state machine. Each customer owns one instance of every state, so a
// state keeps that customer's timers in its fields.
#include <cstddef>
#include <iterator>
#include <string_view>

namespace game {

class CustomerStateManager;

enum class CustomerStateId {
  Walk, GoToStorage, Shopping, ShopFail, GoToFitting, InFittingRoom, OutFittingRoom,
  GoToCounter, GoToCounterLine, CheckoutWait, Payment, Thief, Fall, Count
};

// What the machine books for each state: its name (as logs and scripts show it) and whether a
// customer in it counts as inside the shop (from admission until it pays, gives up or turns
// thief), which keeps DB::CustomersInShop.
struct CustomerStateInfo {
  std::string_view name;
  bool inside;
};

inline constexpr CustomerStateInfo kCustomerStates[] = {
    {"C_WalkState", false},
    {"C_GoToStorageState", true},
    {"C_ShoppingState", true},
    {"C_ShopFailState", false},
    {"C_GoToFittingState", true},
    {"C_InFittingRoomState", true},
    {"C_OutFittingRoomState", true},
    {"C_GoToCounterState", true},
    {"C_GoToCounterLineState", true},
    {"C_CheckoutWaitState", true},
    {"C_PaymentState", true},
    {"C_ThiefState", false},
    {"C_FallState", false},
};
static_assert(std::size(kCustomerStates) == static_cast<size_t>(CustomerStateId::Count));

class CustomerBaseState {
 public:
  explicit CustomerBaseState(CustomerStateId id) : info_(kCustomerStates[static_cast<int>(id)]) {}
  virtual ~CustomerBaseState() = default;
  virtual void EnterState(CustomerStateManager& manager) = 0;
  // Every frame while current. A state that switches returns at once: it is no longer current.
  virtual void UpdateState(CustomerStateManager& manager) = 0;
  virtual void ExitState(CustomerStateManager& manager) = 0;

  std::string_view Name() const { return info_.name; }
  bool CountsAsInside() const { return info_.inside; }

 private:
  const CustomerStateInfo& info_;
};

}  // namespace game
