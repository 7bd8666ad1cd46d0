#pragma once
// Customers and workers as a script names them: by their object's name, their state by the
// game's name of the state's class ("C_ShoppingState", "WC_StartCheckout", ...).
#include <string>
#include <string_view>

namespace game {
class CustomerStateManager;
class WorkerStateManager;
}

namespace sim {

bool IsCustomerStateName(std::string_view name);
// The known names, for messages.
std::string CustomerStateNames();
// The name of the customer's current state; "no state" before its state machine has started.
std::string CurrentStateName(const game::CustomerStateManager& customer);

bool IsWorkerStateName(std::string_view name);
std::string WorkerStateNames();
std::string CurrentStateName(const game::WorkerStateManager& worker);

}  // namespace sim
