#include "app/shop-sim/ScriptCounts.h"

#include <utility>

#include "app/shop-sim/Invariants.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/customers/CustomerAI.h"
#include "game/stock/ClothBox.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/Item.h"
#include "game/stock/StockBox.h"
#include "game/stock/Storage.h"

namespace sim {

namespace {

// Objects not being destroyed, active or not: a packed item or a hidden panel still exists.
template <class T>
int CountObjectsWith(const engine::World& world) {
  int count = 0;
  world.ForEachObject([&](const engine::GameObject& object) {
    if (!object.destroyed() && object.GetComponent<T>()) ++count;
  });
  return count;
}

// Product items by the place that holds them, as the invariant checks sort them.
template <const char* Place>
int CountItemsIn(const engine::World& world) {
  const auto byPlace = CheckInvariants(world).itemsByPlace;
  const auto it = byPlace.find(Place);
  return it == byPlace.end() ? 0 : it->second;
}
constexpr char kRack[] = "rack", kStack[] = "stack", kStockBox[] = "stockBox", kLoose[] = "loose";

constexpr std::pair<std::string_view, CountFunction> kKinds[] = {
    {"AudioSource", CountObjectsWith<engine::AudioSource>},
    {"Button", CountObjectsWith<engine::Button>},
    {"Canvas", CountObjectsWith<engine::Canvas>},
    {"ClothBox", CountObjectsWith<game::ClothBox>},
    {"ClotheData", CountObjectsWith<game::ClotheData>},
    {"CustomerAI", CountObjectsWith<game::CustomerAI>},
    {"HangerContainer", CountObjectsWith<game::HangerContainer>},
    {"Item", CountObjectsWith<game::Item>},
    {"StockBox", CountObjectsWith<game::StockBox>},
    {"Storage", CountObjectsWith<game::Storage>},
    {"ItemOnRack", CountItemsIn<kRack>},
    {"ItemInStack", CountItemsIn<kStack>},
    {"ItemInStockBox", CountItemsIn<kStockBox>},
    {"LooseItem", CountItemsIn<kLoose>},
};

}  // namespace

CountFunction FindCountableKind(std::string_view kind) {
  for (const auto& [name, count] : kKinds)
    if (name == kind) return count;
  return nullptr;
}

std::string CountableKindNames() {
  std::string names;
  for (const auto& [name, count] : kKinds) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

}  // namespace sim
