#pragma once
// The inside of a delivery or furniture box: its points, the items put into it (in the order they
// were put in) and, in a furniture box, the hidden stand waiting for the lid to open.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"

namespace game {

class ClotheData;
class Storage;

class ClothSpawner : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> Points;
  std::vector<engine::Handle<ClotheData>> SpawnedItems;
  engine::Handle<Storage> furniture;

  // Fills points 0 .. count-1 with copies of the product template.
  void SpawnItem(const engine::Template* product, int count);
  // Puts a hidden copy of the stand template next to the spawner under the given name.
  void SpawnFurniture(const engine::Template* stand, int count, const std::string& name);
  // The item put in last, taken off the list; null when the list is empty.
  ClotheData* GetProduct();
  bool IsCrateEmpty() const;
  int GetItemCount() const;  // items on the points now
  int GetPointsCount() const { return static_cast<int>(Points.size()); }
  Storage* GetFurniture() const { return furniture.get(); }
};

}  // namespace game
