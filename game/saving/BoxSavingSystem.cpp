/*
 * Saves and restores boxes through one shared flow. The base class builds the key, times the
 * loading and reads and writes the record, while the two subclasses say which of the spawner's
 * lists is collected and how one box is spawned again. Loading runs as a routine begun in Start,
 * and MarkLoaded is called once it is through, or at once when there is nothing to load.
 */
#include "game/saving/BoxSavingSystem.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/purchasing/TruckDelivery.h"
#include "game/saving/RecordStore.h"
#include "game/stock/ClothBox.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/FurnitureBox.h"
#include "game/stock/ItemSpawner.h"

namespace game {

void BoxRecordSaving::Start() {
  // The object's name is part of the key: prefix "BoxData" on an object named "Saver" gives
  // "BoxDataSaver". Renaming the object cuts it off from its earlier record.
  PREF_KEY = fmt::format("{}{}", timing_.keyPrefix, gameObject().name);
  if (!boxSpawner) engine::Log::Error("{}: no item spawner, so no boxes are saved or loaded", gameObject().name);
  if (boxSpawner && engine::Prefs().HasKey(PREF_KEY))
    StartCoroutine(LoadPositions());
  else
    MarkLoaded();
}

engine::Routine BoxRecordSaving::LoadPositions() {
  co_await engine::WaitForSeconds{timing_.firstWait};
  const bool furniture = timing_.furniture;
  // The furniture flag goes to the reader, which has to know which kind of product the record's
  // types stand for.
  std::optional<PrefabsData> record =
      LoadRecord(PREF_KEY, [furniture](std::string_view text) { return ReadPrefabsData(text, furniture); });
  if (record) {
    for (const BoxItem& box : record->boxes) {
      LoadBox(box);
      co_await engine::WaitForSeconds{timing_.betweenBoxes};
    }
  }
  // Reached after the last box, and also when no record could be read, so loading ends either way.
  MarkLoaded();
}

// An inactive box is taken to be waiting on the truck, since AddToTruck deactivates it; its own
// position means nothing yet, so the box point is saved. Without a truck or box point its own
// position has to do. boxSpawner must be set, which SavePositions checks before collecting.
engine::Vec3 BoxRecordSaving::SavedPosition(const engine::GameObject& box) const {
  const TruckDelivery* truck = boxSpawner->truck.get();
  if (!box.activeSelf() && truck && truck->boxPoint) return truck->boxPoint->transform().position();
  return box.transform().position();
}

void BoxRecordSaving::SavePositions() {
  // Returns before writing, so a missing spawner does not replace an existing record with an empty
  // one.
  if (!boxSpawner) return;
  // CollectBoxes appends, so boxes of the previous save must go first or they would be stored
  // twice.
  record_.boxes.clear();
  CollectBoxes(record_);
  buffer_.clear();
  WriteRecord(record_, buffer_);
  engine::Prefs().SetString(PREF_KEY, buffer_);
}

// An emptied box is on its way out and is not kept.
void BoxSavingSystem::CollectBoxes(PrefabsData& record) const {
  for (const auto& box : boxSpawner->SpawnedBoxes) {
    // A box that is gone or has no spawner counts as zero and is left out like an emptied one.
    const int count = box && box->spawner ? box->spawner->GetItemCount() : 0;
    if (count > 0) record.boxes.push_back({SavedPosition(box->gameObject()), box->productType, count});
  }
}

void BoxSavingSystem::LoadBox(const BoxItem& box) {
  boxSpawner->LoadItemBox(box.productType, box.position, box.numberOfProduct);
}

// Furniture boxes have no item count to test, so each existing one is stored with the number 1.
void FurnitureBoxSavingSystem::CollectBoxes(PrefabsData& record) const {
  for (const auto& box : boxSpawner->SpawnedFurnitureBoxes)
    if (box) record.boxes.push_back({SavedPosition(box->gameObject()), box->productType, 1});
}

void FurnitureBoxSavingSystem::LoadBox(const BoxItem& box) {
  boxSpawner->LoadFurnitureBox(box.productType, box.position, box.numberOfProduct);
}

}  // namespace game
