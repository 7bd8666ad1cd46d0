#include "app/shop-sim/ScriptCounts.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/customers/CustomerAI.h"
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

constexpr std::pair<std::string_view, CountFunction> kKinds[] = {
    {"AudioSource", CountObjectsWith<engine::AudioSource>},
    {"Button", CountObjectsWith<engine::Button>},
    {"Canvas", CountObjectsWith<engine::Canvas>},
    {"ClotheData", CountObjectsWith<game::ClotheData>},
    {"CustomerAI", CountObjectsWith<game::CustomerAI>},
    {"HangerContainer", CountObjectsWith<game::HangerContainer>},
    {"Item", CountObjectsWith<game::Item>},
    {"StockBox", CountObjectsWith<game::StockBox>},
    {"Storage", CountObjectsWith<game::Storage>},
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
