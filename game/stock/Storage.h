#pragma once
// A stand of the shop (clothes rack, folding table, shelf, shoe stand, mannequin): its racks in a
// fixed order, the items on it in arrival order and where customers and the restocker stand.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/ClotheDataType.h"
#include "game/core/Enums.h"

namespace game {

class ClotheData;
class HangerContainer;
class StorageSavingSystem;

class Storage : public engine::Component {
 public:
  static constexpr std::string_view kFirstPriceMessage = "Tap to change the price";

  ClotheDataType productType = ClotheDataType::None;  // the stand's own furniture type
  // On a mannequin 0 is the upper-body spot and 1 the lower-body spot.
  std::vector<engine::Handle<HangerContainer>> HangerContainers;
  engine::Handle<StorageSavingSystem> storageSaving;
  std::vector<engine::Handle<engine::GameObject>> standPoints;
  std::vector<engine::Handle<ClotheData>> products;
  bool interactableToWorker = false;
  StorageType storageType = StorageType::ClothStand;

  void AddToStorage(ClotheData& product);
  void RemFromStorage(ClotheData& product);
  // Restores one saved rack row; an index outside the racks is ignored.
  void LoadData(int ind, ClotheDataType prod_Type, int count, engine::Vec3 scale);
  ClotheDataType GetProductType() const { return productType; }
  int GetItemsCountInShelf() const;
  void UpdatePhysics(bool enable);
  void LoadPosition(float x, float y, float z);
  void LoadRotation(float x, float y, float z);
};

}  // namespace game
