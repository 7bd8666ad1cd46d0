/*
 * Saves product items that belong to no stand or box as type, position and rotation. SaveItems
 * first gathers them from several owners into clothesList, then numbers and writes them in that
 * order. LoadItems, started by Start after a short wait, spawns each one as a loose shop item,
 * whoever held it at the save.
 */
#include "game/saving/ClotheSavingSystem.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/EventsManager.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomersManager.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/StackHandler.h"
#include "game/saving/RecordStore.h"
#include "game/stock/ClotheData.h"
#include "game/stock/ItemSpawner.h"
#include "game/workers/WorkerRestockerAI.h"

namespace game {

void ClotheSavingSystem::Start() {
  PREF_KEY = fmt::format("{}{}", kKeyPrefix, gameObject().name);
  if (engine::Prefs().HasKey(PREF_KEY))
    StartCoroutine(LoadItems());
  else
    MarkLoaded();
}

engine::Routine ClotheSavingSystem::LoadItems() {
  co_await engine::WaitForSeconds{kLoadDelay};
  std::optional<ClotheSaveDataList> record = LoadRecord(PREF_KEY, ReadClotheSaveDataList);
  if (record && !itemSpawner) engine::Log::Error("{}: no item spawner, so no loose items are loaded", gameObject().name);
  if (record && itemSpawner)
    for (const ClotheSaveData& item : record->clotheeDataList)
      itemSpawner->SpawnClothInShop(item.productType, item.position, item.rotation);
  // Also reached when the record is unreadable or the spawner is missing, so loading is marked as
  // finished in each case.
  MarkLoaded();
}

// Loose items below this object, the one the player holds alone, the carried pile and the
// restocker's, then what customers have taken. Items inside a held box are the box's and are
// saved with it.
void ClotheSavingSystem::CollectItems() {
  clothesList.clear();
  for (ClotheData* item : gameObject().GetComponentsInChildren<ClotheData>()) clothesList.emplace_back(item);
  if (Pl_InteractionsManager* hands = EventsManager::GetPl_InteractionManager()) {
    if (hands->singleItem)
      if (auto* item = hands->singleItem->gameObject().GetComponent<ClotheData>()) clothesList.emplace_back(item);
    if (hands->stack)
      for (ClotheData* item : hands->stack->GetStackAsList()) clothesList.emplace_back(item);
  }
  // The cast gives null both when there is no restocker and when the worker is of another type,
  // and the pile is skipped.
  if (const auto* restocker = dynamic_cast<const WorkerRestockerAI*>(EventsManager::GetRestockerWorkerAI()))
    if (restocker->boxPickPoint)
      for (ClotheData* item : restocker->boxPickPoint->GetStackAsList()) clothesList.emplace_back(item);
  // Marks the border between shop items and customers' items, so it must be taken after the last
  // shop source and before the customers are added. A new source of shop items belongs above this
  // line.
  shopItems_ = clothesList.size();
  if (customers)
    for (const auto& customer : customers->ai)
      if (customer)
        for (const auto& item : customer->shoppedProducts)
          if (item) clothesList.push_back(item);
}

void ClotheSavingSystem::SaveItems() {
  CollectItems();
  record_.clotheeDataList.clear();
  for (size_t i = 0; i < clothesList.size(); ++i) {
    ClotheData& item = *clothesList[i];
    // The key is the place in the list and is set first because the name below is read back from
    // it. With three shop items and two of customers, all five get keys 0 to 4, but only 0 to 2
    // are renamed.
    item.SetSavingKey(static_cast<int>(i));
    // A customer's item keeps its product's name, by which the counter's till lists it.
    if (i < shopItems_) item.gameObject().name = item.GetSavingKey();
    const engine::Transform& at = item.transform();
    // Customers' items are written like the others; the record does not tell who had them.
    record_.clotheeDataList.push_back({item.ClotheDataType, at.position(), at.eulerAngles()});
  }
  buffer_.clear();
  WriteRecord(record_, buffer_);
  engine::Prefs().SetString(PREF_KEY, buffer_);
}

}  // namespace game
