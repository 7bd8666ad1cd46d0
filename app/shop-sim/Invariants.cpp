#include "app/shop-sim/Invariants.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/core/World.h"
#include "game/core/DB.h"
#include "game/player/StackHandler.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/StockItemStack.h"

namespace sim {

namespace {

// Every container kind that keeps a list of the product items it holds.
struct Claims {
  std::unordered_map<const game::ClotheData*, std::vector<std::string>> byItem;
  void Add(const std::vector<game::ClotheData*>& items, const char* place) {
    for (const game::ClotheData* item : items)
      if (item) byItem[item].push_back(place);
  }
};

Claims CollectClaims(const engine::World& world) {
  Claims claims;
  for (auto* rack : world.FindObjectsOfType<game::HangerContainer>(true))
    claims.Add(rack->GetItemsAsList(), "rack");
  for (auto* pile : world.FindObjectsOfType<game::StockItemStack>(true))
    claims.Add(pile->GetStackAsList(), "stockBox");
  for (auto* stack : world.FindObjectsOfType<game::StackHandler>(true))
    claims.Add(stack->GetStackAsList(), "stack");
  return claims;
}

}  // namespace

InvariantReport CheckInvariants(const engine::World& world) {
  InvariantReport report;
  Claims claims = CollectClaims(world);
  for (const game::ClotheData* item : world.FindObjectsOfType<game::ClotheData>(true)) {
    auto it = claims.byItem.find(item);
    if (it == claims.byItem.end()) {
      ++report.itemsByPlace["loose"];
      continue;
    }
    const auto& places = it->second;
    ++report.itemsByPlace[places.front()];
    if (places.size() > 1)
      report.failures.push_back(fmt::format("item \"{}\" is held by {} places at once ({}, {}, ...)",
                                            item->gameObject().name, places.size(), places[0], places[1]));
  }
  if (game::DB::Cash() < 0)
    report.failures.push_back(fmt::format("cash is negative: {:.2f}", game::DB::Cash()));
  if (game::DB::Energy() < 0)
    report.failures.push_back(fmt::format("energy is negative: {}", game::DB::Energy()));
  if (game::DB::CustomersInShop < 0)
    report.failures.push_back(
        fmt::format("customers in the shop is negative: {}", game::DB::CustomersInShop));
  return report;
}

}  // namespace sim
