#include "app/shop-sim/ScriptCustomers.h"

#include "game/customers/CustomerStateManager.h"

namespace sim {

bool IsCustomerStateName(std::string_view name) {
  for (const game::CustomerStateInfo& state : game::kCustomerStates)
    if (state.name == name) return true;
  return false;
}

std::string CustomerStateNames() {
  std::string names;
  for (const game::CustomerStateInfo& state : game::kCustomerStates) {
    if (!names.empty()) names += ", ";
    names += state.name;
  }
  return names;
}

std::string CurrentStateName(const game::CustomerStateManager& customer) {
  if (!customer.currentState) return "no state";
  return std::string(customer.currentState->Name());
}

}  // namespace sim
