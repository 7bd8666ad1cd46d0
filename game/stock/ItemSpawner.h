#pragma once
// Where stock and furniture come into existence: a delivered unit becomes a filled delivery box
// or a furniture box on the truck; a loaded game recreates stands, loose items and boxes at their
// saved places; racks ask it for product templates. It also keeps the boxes that exist.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/ClotheDataType.h"
#include "game/stock/FurnitureProduct.h"
#include "game/stock/ItemData.h"

namespace game {

class ClothBox;
class FittingRoom;
class FurnitureBox;
class Storage;
class TruckDelivery;

class ItemSpawner : public engine::Component {
 public:
  static constexpr std::string_view kFurnitureNamePrefix = "Furniture_";
  static constexpr float kLooseItemInterval = 0.05f;

  ItemData AllItemData;
  std::vector<engine::Handle<ClothBox>> SpawnedBoxes;
  std::vector<FurnitureProduct> AllFurnitureData;
  std::vector<engine::Handle<FurnitureBox>> SpawnedFurnitureBoxes;
  const engine::Template* furnitureBox = nullptr;
  engine::Handle<engine::GameObject> storageParent;     // parent of every stand in the shop
  engine::Handle<engine::GameObject> boxesParent;       // parent of every box
  engine::Handle<engine::GameObject> clotheDataParent;  // parent of loose items
  engine::Handle<TruckDelivery> truck;
  int ids = 0;         // stand save keys given out while loading
  int clothe_ids = 0;  // loose-item saving keys given out while loading
  int id = 0;          // furniture names given out for furniture boxes

  // Heights of restored objects: a box saved below the floor falls from above it; a loose item
  // is kept between the floor and a reachable height.
  static float RestoredBoxHeight(float savedY);
  static float RestoredItemHeight(float savedY);

  void OnEnable() override;
  void OnDisable() override;

  ItemSpawner* GetItemSpawner() { return this; }
  // One delivered unit.
  void SpawnItem(ClotheDataType productType);
  void SpawnProduct(ClotheDataType productType);
  void SpawnFurnitureInBox(ClotheDataType productType);
  ClothBox* SpawnBox(const engine::Template* boxTemplate, ClotheDataType productType);
  FurnitureBox* SpawnFurnitureBox(ClotheDataType productType);
  std::string GetFurnitureName();
  // A saved stand (also the one stand of a new game): position local to the stands' parent,
  // rotation in the world (Euler degrees). Named "Furniture_" + the count of stands made so far,
  // the key its contents were saved under; null when the type has no template.
  Storage* SpawnFurnitureInShop(ClotheDataType storageType, engine::Vec3 pos, engine::Vec3 rot);
  // A saved loose item; items of a type come out one by one.
  void SpawnClothInShop(ClotheDataType clothType, engine::Vec3 pos, engine::Vec3 rot);
  void LoadItemBox(ClotheDataType productType, engine::Vec3 pos, int count);
  void LoadFurnitureBox(ClotheDataType productType, engine::Vec3 pos, int count);

  const engine::Template* GetProduct(ClotheDataType productType);
  const ProductTemplate* FindProductData(ClotheDataType productType) const;
  const FurnitureProduct* FindFurnintureData(ClotheDataType productType) const;
  // The first stand in the shop that is a fitting room nobody has reserved, or null.
  FittingRoom* GetFittingRoom() const;

  void DestroyBox(ClothBox* box);
  void DestroyFurnitureBox(FurnitureBox* box);
  void DestroyEmptyBoxes();

 private:
  const engine::Template* BoxTemplateFor(const ProductTemplate& product) const;
  void PlaceRestoredBox(engine::GameObject& box, engine::Vec3 pos);
  void SendToTruck(engine::GameObject& box);
  engine::Routine SpawnClothes(ClotheDataType clothType, engine::Vec3 pos, engine::Vec3 rot);
};

}  // namespace game
