#pragma once
// Customers named by their role rather than by the names the seed's draws give them, so that a
// scenario keeps working when a draw moves:
//   @head            the customer at the till (queue place 0)
//   @queue:N         the customer in queue place N (0 is the head)
//   @last-admitted   the customer the entrance let in last
//   @thief           the customer running off with goods
// A selector starts a path: "@head/Card/TapTarget" is below the head's object.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "game/core/GameTypes.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace sim {

class CustomerRoles {
 public:
  CustomerRoles();  // listens to the entrance while it lives
  ~CustomerRoles();
  CustomerRoles(const CustomerRoles&) = delete;
  CustomerRoles& operator=(const CustomerRoles&) = delete;

  static bool IsSelector(std::string_view word) { return word.starts_with('@'); }
  // The customer's object a selector names; null with the reason in why (no such role, or nobody
  // has it now).
  engine::GameObject* Find(const engine::World& world, std::string_view selector, std::string& why) const;

 private:
  void Admitted(game::CustomerAI* customer);
  engine::Handle<game::CustomerAI> lastAdmitted_;
};

}  // namespace sim
