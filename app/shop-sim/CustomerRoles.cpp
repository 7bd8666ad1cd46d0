/*
 * Turns a selector into the customer object that holds the role at the moment of the call. Queue
 * places and the thief are looked up in the world on each call, while the last admitted customer
 * is remembered from the entrance event, which the object hears from construction to destruction.
 * Find returns null with a reason in why when it has no customer to give.
 */
#include "app/shop-sim/CustomerRoles.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/World.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/events/CustomerEvents.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerStateManager.h"

namespace sim {

namespace {

constexpr std::string_view kQueue = "@queue:";
constexpr const char* kKnown = "@head, @queue:N, @last-admitted, @thief";

// Expects place to be 0 or more: it is cast to an unsigned index after only the upper bound is
// checked. An empty slot in the queue counts as nobody.
engine::GameObject* QueuePlace(const engine::World& world, int place, std::string& why) {
  const auto* counter = world.FindObjectOfType<game::CheckoutItem>();
  if (!counter) {
    why = "there is no checkout counter";
    return nullptr;
  }
  const auto& queue = counter->waitingCustomers;
  if (place >= static_cast<int>(queue.size()) || !queue[static_cast<size_t>(place)]) {
    why = fmt::format("nobody is in queue place {} ({} queueing)", place, queue.size());
    return nullptr;
  }
  return &queue[static_cast<size_t>(place)]->gameObject();
}

}  // namespace

CustomerRoles::CustomerRoles() { game::EventsManager::OnCustomerAdmitted.Add(this, &CustomerRoles::Admitted); }
CustomerRoles::~CustomerRoles() {
  game::EventsManager::OnCustomerAdmitted.Remove(this, &CustomerRoles::Admitted);
}

void CustomerRoles::Admitted(game::CustomerAI* customer) { lastAdmitted_.Reset(customer); }

engine::GameObject* CustomerRoles::Find(const engine::World& world, std::string_view selector,
                                        std::string& why) const {
  if (selector == "@head") return QueuePlace(world, 0, why);
  if (selector.starts_with(kQueue)) {
    const std::string_view number = selector.substr(kQueue.size());
    int place = -1;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), place);
    // The whole rest of the selector must be a number. "@queue:2" gives place 2, while "@queue:",
    // "@queue:2x" and "@queue:-1" fall through to the unknown-role message at the end.
    if (ec == std::errc{} && end == number.data() + number.size() && place >= 0)
      return QueuePlace(world, place, why);
  } else if (selector == "@last-admitted") {
    if (lastAdmitted_) return &lastAdmitted_->gameObject();
    why = "nobody has been let in yet";
    return nullptr;
  } else if (selector == "@thief") {
    for (const auto* states : world.FindObjectsOfType<game::CustomerStateManager>())
      if (states->currentState == &states->ThiefState) return &states->gameObject();
    why = "no customer is stealing";
    return nullptr;
  }
  why = fmt::format("no customer role \"{}\" (known: {})", selector, kKnown);
  return nullptr;
}

}  // namespace sim
