#include "app/shop-sim/ScriptCustomers.h"

#include "game/customers/CustomerStateManager.h"

namespace sim {

namespace {

using StateTest = bool (*)(const game::CustomerBaseState&);

template <class T>
bool IsA(const game::CustomerBaseState& state) {
  return dynamic_cast<const T*>(&state) != nullptr;
}

constexpr std::pair<std::string_view, StateTest> kStates[] = {
    {"C_WalkState", IsA<game::C_WalkState>},
    {"C_GoToStorageState", IsA<game::C_GoToStorageState>},
    {"C_ShoppingState", IsA<game::C_ShoppingState>},
    {"C_ShopFailState", IsA<game::C_ShopFailState>},
    {"C_GoToFittingState", IsA<game::C_GoToFittingState>},
    {"C_InFittingRoomState", IsA<game::C_InFittingRoomState>},
    {"C_OutFittingRoomState", IsA<game::C_OutFittingRoomState>},
    {"C_GoToCounterState", IsA<game::C_GoToCounterState>},
    {"C_GoToCounterLineState", IsA<game::C_GoToCounterLineState>},
    {"C_CheckoutWaitState", IsA<game::C_CheckoutWaitState>},
    {"C_PaymentState", IsA<game::C_PaymentState>},
    {"C_ThiefState", IsA<game::C_ThiefState>},
    {"C_FallState", IsA<game::C_FallState>},
};

}  // namespace

bool IsCustomerStateName(std::string_view name) {
  for (const auto& [stateName, test] : kStates)
    if (stateName == name) return true;
  return false;
}

std::string CustomerStateNames() {
  std::string names;
  for (const auto& [stateName, test] : kStates) {
    if (!names.empty()) names += ", ";
    names += stateName;
  }
  return names;
}

std::string CurrentStateName(const game::CustomerStateManager& customer) {
  if (!customer.currentState) return "no state";
  for (const auto& [stateName, test] : kStates)
    if (test(*customer.currentState)) return std::string(stateName);
  return "a state scripts do not know";
}

}  // namespace sim
