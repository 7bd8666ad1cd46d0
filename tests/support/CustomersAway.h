#pragma once
// Keeps the shop's customers away for the rest of a test: nobody is admitted and nobody walks the
// street, so a test of the bot sees no queue at the till calling it first.
#include "engine/core/World.h"
#include "game/customers/CustomersManager.h"

namespace testing_support {

inline void KeepCustomersAway(engine::World& world) {
  auto* customers = world.FindObjectOfType<game::CustomersManager>();
  if (!customers) return;
  customers->StopAllCoroutines();
  if (customers->AiContainer) customers->AiContainer->SetActive(false);
}

}  // namespace testing_support
