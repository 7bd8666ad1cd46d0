/*
 * Counts what the shop has of each product type and compares the count of an evening with that of
 * the next morning. A count is the sum of items, stands and pending deliveries, with the items in
 * the till's bag left out. The overnight check runs in steps: the save event takes the evening,
 * SceneLoading starts the wait for the morning, and Check, called again and again, does nothing
 * until the new scene has loaded and then compares once.
 */
#include "app/shop-sim/Inventory.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "content/Content.h"
#include "engine/core/World.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/EventsManager.h"
#include "game/purchasing/CartData.h"
#include "game/saving/SavingSystem.h"
#include "game/stock/ClotheData.h"
#include "game/stock/Storage.h"

namespace sim {

namespace {

// Each index into byType in Take passes this test first, so "None" and invalid types are never
// counted.
bool Counted(game::ClotheDataType type) { return game::IsValid(type) && type != game::ClotheDataType::None; }

// Items the till has scanned: they fly into the bag and are gone, sold. What customers carry is
// still the shop's: unpaid at the day's end, it is saved and lies in the shop next morning.
std::unordered_set<const game::ClotheData*> Scanned(const engine::World& world) {
  std::unordered_set<const game::ClotheData*> items;
  for (const game::CheckoutItem* counter : world.FindObjectsOfType<game::CheckoutItem>(true)) {
    // A counter without a bag point has scanned nothing that could be found. For the others only
    // direct children of the bag point are looked at.
    if (!counter->bagPoint) continue;
    const engine::Transform& bag = counter->bagPoint->transform();
    for (int i = 0; i < bag.childCount(); ++i)
      if (const auto* item = bag.GetChild(i)->gameObject().GetComponent<game::ClotheData>())
        items.insert(item);
  }
  return items;
}

bool MorningLoaded(const engine::World& world) {
  const auto savers = world.FindObjectsOfType<game::SavingSystem>(true);
  // all_of is true for an empty range, so without the empty test a world that has no saving
  // component yet would pass as loaded.
  return !savers.empty() && std::all_of(savers.begin(), savers.end(), [](auto* s) { return s->IsLoaded(); });
}

}  // namespace

Inventory Inventory::Take(const engine::World& world) {
  Inventory inventory;
  const auto sold = Scanned(world);
  for (const game::ClotheData* item : world.FindObjectsOfType<game::ClotheData>(true))
    if (!sold.count(item) && Counted(item->ClotheDataType))
      ++inventory.byType[static_cast<int>(item->ClotheDataType)];
  // A stand is a Storage whether it stands on the floor or waits hidden in its box.
  for (const game::Storage* stand : world.FindObjectsOfType<game::Storage>(true))
    if (Counted(stand->GetProductType())) ++inventory.byType[static_cast<int>(stand->GetProductType())];
  // An order line is counted in boxes, so it is turned into items: 3 boxes of 12 add 36. A product
  // the content data does not know counts as 1 per box.
  for (const game::CartData& line : game::EventsManager::DoFireGetPendingDeliveries()) {
    if (!Counted(line.type)) continue;
    const content::ProductEntry* product = content::Data().Product(line.type);
    inventory.byType[static_cast<int>(line.type)] += line.count * (product ? product->totalInBox : 1);
  }
  return inventory;
}

std::string Inventory::Differences(const Inventory& evening, const Inventory& morning) {
  std::string text;
  for (int type = 0; type < game::kProductTypeCount; ++type) {
    if (evening.byType[type] == morning.byType[type]) continue;
    if (!text.empty()) text += "; ";
    text += fmt::format("{} (type {}): {} in the evening, {} in the morning",
                        game::DisplayName(static_cast<game::ClotheDataType>(type)), type,
                        evening.byType[type], morning.byType[type]);
  }
  return text;
}

// The event keeps this object's address, so the destructor must take it off again.
OvernightCheck::OvernightCheck() { game::EventsManager::OnSaveGame.Add(this, &OvernightCheck::Saved); }
OvernightCheck::~OvernightCheck() { game::EventsManager::OnSaveGame.Remove(this, &OvernightCheck::Saved); }

void OvernightCheck::Saved() {
  if (!engine::World::HasCurrent()) return;
  evening_ = Inventory::Take(engine::World::Current());
  savedThisScene_ = true;
}

void OvernightCheck::SceneLoading(const engine::World& world) {
  awaitingMorning_ = world.FindObjectOfType<game::SavingSystem>(true) != nullptr;
  // A count taken at a save in this scene wins; the world as it stands now is used only when there
  // was none. The flag is then cleared, so that an old save cannot stand for the next evening.
  if (awaitingMorning_ && !savedThisScene_) evening_ = Inventory::Take(world);
  savedThisScene_ = false;
}

void OvernightCheck::Check(const engine::World& world, std::vector<std::string>& failures) {
  if (!awaitingMorning_ || !MorningLoaded(world)) return;
  // Cleared before comparing, so a night that differs is reported once and not at every later
  // check.
  awaitingMorning_ = false;
  ++nightsChecked;
  const std::string differences = Inventory::Differences(evening_, Inventory::Take(world));
  if (!differences.empty())
    failures.push_back("the morning does not have what the evening had: " + differences);
}

}  // namespace sim
