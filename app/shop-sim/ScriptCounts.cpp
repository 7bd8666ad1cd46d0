/*
 * Turns the kind names of expect-count into functions that count matching objects in a world. A
 * single table, kKinds, pairs each name with an instance of one of three counting templates. The
 * lookup and the list of names both read that table, so a new row becomes countable and appears in
 * messages together. No count is stored here: a returned function works on the world it is given,
 * at the time it is called.
 */
#include "app/shop-sim/ScriptCounts.h"

#include <utility>

#include "app/shop-sim/Invariants.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/HudCanvas.h"
#include "game/customers/CustomerAI.h"
#include "game/premises/Dirt.h"
#include "game/progression/TutorialManager.h"
#include "game/purchasing/Delivery.h"
#include "game/services/HouseAdvertPanel.h"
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
    // Counts objects, not components: an object carrying two of T adds one.
    if (!object.destroyed() && object.GetComponent<T>()) ++count;
  });
  return count;
}

// Objects shown in the scene (dirt on the floor).
template <class T>
int CountActiveObjectsWith(const engine::World& world) {
  int count = 0;
  world.ForEachObject([&](const engine::GameObject& object) {
    // An object under an inactive parent is left out too: of three, one of them below a hidden
    // parent, this gives 2 where CountObjectsWith gives 3.
    if (!object.destroyed() && object.activeInHierarchy() && object.GetComponent<T>()) ++count;
  });
  return count;
}

// Product items in one kind of place, as the invariant checks sort them.
template <ItemPlace Place>
int CountItemsIn(const engine::World& world) {
  // Runs the whole invariant check for one figure of its result, so a script's count and the
  // invariants agree on where an item is.
  return CheckInvariants(world).ItemsIn(Place);
}

// A row's name is what scripts write and need not be the component's: TutorialMarker counts active
// objects with a HudCanvas.
constexpr std::pair<std::string_view, CountFunction> kKinds[] = {
    {"AudioSource", CountObjectsWith<engine::AudioSource>},
    {"Button", CountObjectsWith<engine::Button>},
    {"Canvas", CountObjectsWith<engine::Canvas>},
    {"ClothBox", CountObjectsWith<game::ClothBox>},
    {"ClotheData", CountObjectsWith<game::ClotheData>},
    {"CustomerAI", CountObjectsWith<game::CustomerAI>},
    {"DirtOnFloor", CountActiveObjectsWith<game::Dirt>},
    {"Delivery", CountObjectsWith<game::Delivery>},
    {"HangerContainer", CountObjectsWith<game::HangerContainer>},
    {"HouseAdvert", CountObjectsWith<game::HouseAdvertPanel>},
    {"Item", CountObjectsWith<game::Item>},
    {"StockBox", CountObjectsWith<game::StockBox>},
    {"Storage", CountObjectsWith<game::Storage>},
    {"TinCanOnFloor", CountActiveObjectsWith<game::TincanRemover>},
    {"TutorialManager", CountObjectsWith<game::TutorialManager>},
    {"TutorialMarker", CountActiveObjectsWith<game::HudCanvas>},
    {"ItemInBox", CountItemsIn<ItemPlace::Box>},
    {"ItemOnTruck", CountItemsIn<ItemPlace::Truck>},
    {"ItemOnTheWay", CountItemsIn<ItemPlace::OnTheWay>},
    {"ItemInStack", CountItemsIn<ItemPlace::Stack>},
    {"ItemOnRack", CountItemsIn<ItemPlace::Rack>},
    {"ItemInStockBox", CountItemsIn<ItemPlace::StockBox>},
    {"ItemOnFloor", CountItemsIn<ItemPlace::Floor>},
    {"ItemOnCustomer", CountItemsIn<ItemPlace::Customer>},
    {"ItemOnCounter", CountItemsIn<ItemPlace::Counter>},
    {"ItemInBag", CountItemsIn<ItemPlace::Bag>},
    {"ItemWithWorker", CountItemsIn<ItemPlace::Worker>},
};

}  // namespace

// The match is exact and case-sensitive, so "button" gives null; test the result before calling
// it.
CountFunction FindCountableKind(std::string_view kind) {
  for (const auto& [name, count] : kKinds)
    if (name == kind) return count;
  return nullptr;
}

std::string CountableKindNames() {
  std::string names;
  for (const auto& [name, count] : kKinds) {
    // Empty only before the first name, so the separator goes between names and never at an end.
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

}  // namespace sim
