/*
 * Keeps the shop's stands in one preference record and spawns them again from it. Loading spawns a
 * stand for each entry, gives its contents saver the spawned object's name as key and lets it
 * load. Saving gathers the stands, renames them by their place in the list, has each save its
 * contents under that name, and writes the list last.
 */
#include "game/saving/FurnitureSavingSystem.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/EventsManager.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/saving/RecordStore.h"
#include "game/saving/StorageSavingSystem.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/Storage.h"
#include "game/stock/StorageItem.h"

namespace game {

void FurnitureSavingSystem::Start() {
  // The object's name is part of the key, so renaming the object in the scene cuts it off from its
  // saved record.
  PREF_KEY = fmt::format("{}{}", kKeyPrefix, gameObject().name);
  LoadItems();
  MarkLoaded();
}

void FurnitureSavingSystem::LoadItems() {
  if (!itemSpawner) {
    engine::Log::Error("{}: no item spawner, so no stands are loaded", gameObject().name);
    return;
  }
  // Asked before LoadRecord, whose null may also mean a refused text: only an absent key brings
  // the starting stand.
  if (!engine::Prefs().HasKey(PREF_KEY)) {
    SpawnStand(startingStand);
    return;
  }
  std::optional<FurnitureStorageList> record = LoadRecord(PREF_KEY, ReadFurnitureStorageList);
  if (!record) return;
  for (const FurnitureStorageData& stand : record->furnitureStorages) SpawnStand(stand);
}

void FurnitureSavingSystem::SpawnStand(const FurnitureStorageData& stand) {
  Storage* storage = itemSpawner->SpawnFurnitureInShop(stand.productType, stand.position, stand.rotation);
  if (!storage || !storage->storageSaving) return;
  // The key goes first, as the contents' LoadItems returns at once while its key is empty.
  storage->storageSaving->SetKey(storage->gameObject().name);
  storage->storageSaving->LoadItems();
}

// The stands below the container in child order, depth first, then one the player carries.
void FurnitureSavingSystem::CollectStands() {
  Storages.clear();
  if (storageContainer)
    for (Storage* stand : storageContainer->GetComponentsInChildren<Storage>(true)) Storages.emplace_back(stand);
  Pl_InteractionsManager* hands = EventsManager::GetPl_InteractionManager();
  StorageItem* carried = hands ? hands->GetStorageItem() : nullptr;
  // A carried stand that still hangs below the container is already listed; adding it twice would
  // save it as two stands.
  if (carried && carried->storage &&
      std::find(Storages.begin(), Storages.end(), carried->storage.get()) == Storages.end())
    Storages.push_back(carried->storage);
}

void FurnitureSavingSystem::SaveItems() {
  if (!storageContainer) {
    engine::Log::Error("{}: no stands container, so no stands are saved", gameObject().name);
    return;
  }
  CollectStands();
  const engine::Transform& container = storageContainer->transform();
  record_.furnitureStorages.clear();
  for (size_t n = 0; n < Storages.size(); ++n) {
    Storage& stand = *Storages[n];
    engine::GameObject& object = stand.gameObject();
    // Numbers follow the list: when the second of stands 0, 1 and 2 is gone, the third becomes 1
    // and its contents are saved under that name.
    object.name = fmt::format("{}{}", ItemSpawner::kFurnitureNamePrefix, n);
    engine::Vec3 position = container.InverseTransformPoint(object.transform().position());
    // A stand carried in the hands comes back standing on the floor where it was carried.
    if (!object.transform().IsChildOf(container)) position.y = 0;
    if (stand.storageSaving) {
      stand.storageSaving->SetKey(object.name);
      stand.storageSaving->SaveItems(buffer_);
    } else {
      engine::Log::Error("{}: a stand without its contents' saver", object.name);
    }
    record_.furnitureStorages.push_back({stand.productType, position, object.transform().eulerAngles()});
  }
  // The buffer still holds the last stand's contents, and WriteRecord appends.
  buffer_.clear();
  WriteRecord(record_, buffer_);
  engine::Prefs().SetString(PREF_KEY, buffer_);
}

}  // namespace game
