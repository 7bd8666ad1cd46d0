#pragma once
// Customers as a script names them: the customer by its object's name, its state by the game's
// name of the state's class ("C_ShoppingState", "C_CheckoutWaitState", ...).
#include <string>
#include <string_view>

namespace game {
class CustomerStateManager;
}

namespace sim {

bool IsCustomerStateName(std::string_view name);
// The known names, for messages.
std::string CustomerStateNames();
// The name of the customer's current state; "no state" before its state machine has started.
std::string CurrentStateName(const game::CustomerStateManager& customer);

}  // namespace sim
