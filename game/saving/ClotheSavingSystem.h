#pragma once
// Product items outside stands and boxes: lying loose in the shop, carried by the player, or
// taken by customers and not yet paid for. After a reload they lie where they were carried.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/saving/SaveRecords.h"
#include "game/saving/SavingSystem.h"

namespace game {

class ClotheData;
class CustomersManager;
class ItemSpawner;

class ClotheSavingSystem : public SavingSystem {
 public:
  static constexpr std::string_view kKeyPrefix = "Clothe_";
  static constexpr float kLoadDelay = 0.25f;

  engine::Handle<ItemSpawner> itemSpawner;
  engine::Handle<CustomersManager> customers;
  std::vector<engine::Handle<ClotheData>> clothesList;  // found at the last save, in key order
  std::string PREF_KEY;                                // empty until the component starts

  void Start() override;

  void SaveItems();
  engine::Routine LoadItems();

 protected:
  void SaveRecords() override { SaveItems(); }

 private:
  void CollectItems();

  size_t shopItems_ = 0;  // the items at the front of the list that are not customers'
  ClotheSaveDataList record_;
  std::string buffer_;
};

}  // namespace game
