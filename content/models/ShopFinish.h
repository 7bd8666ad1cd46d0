#pragma once
// The finish that makes the shell a shop: wooden planks over the sales floor, frames round the
// windows and the entrance, a cornice under the ceiling, and the ground floors across the street
// dressed as shops. Drawn only: nothing here collides or changes where anyone walks.
#include "content/layout/ShopLayout.h"
#include "engine/core/GameObject.h"

namespace content {

void AddShopFinish(engine::GameObject& building, const ShopLayout& shop);

}  // namespace content
