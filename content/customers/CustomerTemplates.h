#pragma once
// The customers and the parts of the shop they meet: the customer templates "<stem> 1" to
// "<stem> kCustomerCount", their bag, bubble and thief parts, the spawning side of the customers
// manager with the shop trigger, the doors and the open/closed sign.
#include <filesystem>


namespace engine {
class GameObject;
}

namespace content {

inline constexpr const char* kCustomerPathStem = "Gameplay/AI/Customer/Customer";
inline constexpr const char* kThiefBagPath = "Gameplay/AI/Customer/ThiefBag";
inline constexpr int kCustomerCount = 14;

void RegisterCustomers();

// Adds the customers' parts to the shop the environment template has built: it looks up the
// street, counter, doors, sign and containers by name.
void BuildShopCustomers(engine::GameObject& environment);

// A numbered English text table of content/data/texts; a missing or malformed file or entry is
// logged and leaves out what it could not read.

}  // namespace content
