#pragma once
// The store-level requirement label of the grow tab's rows: "Required store level: {0}" (所需商店等级： {0}, required store
// level), green once the shop has reached it.
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

void ShowStoreLevelGate(const engine::Handle<engine::Text>& label, int requiredLevel);

}  // namespace game
