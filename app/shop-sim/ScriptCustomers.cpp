/*
 * Checks and lists the state names a script may use and reads the current state of a customer or
 * worker, passing both through the same templates with their own state table or machine.
 */
#include "app/shop-sim/ScriptCustomers.h"

#include "game/customers/CustomerStateManager.h"
#include "game/workers/WorkerStateManager.h"

namespace sim {

namespace {

template <class Table>
bool IsNameIn(const Table& table, std::string_view name) {
  // Compares whole names with case, so "ShoppingState" does not match "C_ShoppingState".
  for (const auto& state : table)
    if (state.name == name) return true;
  return false;
}

template <class Table>
std::string NamesIn(const Table& table) {
  std::string names;
  for (const auto& state : table) {
    if (!names.empty()) names += ", ";
    names += state.name;
  }
  return names;
}

template <class Machine>
std::string CurrentName(const Machine& machine) {
  // The pointer is tested first because Name() is called through it; a null state gives a fixed
  // text instead.
  return machine.currentState ? std::string(machine.currentState->Name()) : "no state";
}

}  // namespace

bool IsCustomerStateName(std::string_view name) { return IsNameIn(game::kCustomerStates, name); }
std::string CustomerStateNames() { return NamesIn(game::kCustomerStates); }
std::string CurrentStateName(const game::CustomerStateManager& customer) { return CurrentName(customer); }

bool IsWorkerStateName(std::string_view name) { return IsNameIn(game::kWorkerStates, name); }
std::string WorkerStateNames() { return NamesIn(game::kWorkerStates); }
std::string CurrentStateName(const game::WorkerStateManager& worker) { return CurrentName(worker); }

}  // namespace sim
