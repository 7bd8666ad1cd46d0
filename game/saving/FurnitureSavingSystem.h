#pragma once
// Every stand of the shop (racks, shoe stands, mannequins, decorations, fitting rooms) with its
// product type, place and turn; each stand's contents go under its own key. A new game gets the
// starting stand.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/saving/SaveRecords.h"
#include "game/saving/SavingSystem.h"

namespace game {

class ItemSpawner;
class Storage;

class FurnitureSavingSystem : public SavingSystem {
 public:
  static constexpr std::string_view kKeyPrefix = "Storage_Furniture";

  engine::Handle<ItemSpawner> itemSpawner;
  engine::Handle<engine::GameObject> storageContainer;
  std::vector<engine::Handle<Storage>> Storages;  // found at the last save, in key order
  std::string PREF_KEY;
  FurnitureStorageData startingStand;  // a new game's one stand, local to the container

  void Start() override;

  void SaveItems();
  void LoadItems();

 protected:
  void SaveRecords() override { SaveItems(); }

 private:
  void CollectStands();
  void SpawnStand(const FurnitureStorageData& stand);

  FurnitureStorageList record_;
  std::string buffer_;
};

}  // namespace game
