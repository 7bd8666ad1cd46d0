#pragma once
// The store room: one stock box per licensed product, on shelves switched on as products are
// licensed. Boxes are given their products by position in the list of licensed products.
#include <vector>

#include "engine/core/Handle.h"
#include "game/stock/ItemData.h"

namespace game {

class StockBox;
class StockingShelf;

class StoreRoomController : public engine::Component {
 public:
  std::vector<engine::Handle<StockBox>> stockBoxes;  // in a fixed order
  std::vector<engine::Handle<StockingShelf>> shelf;  // in a fixed order, 12 boxes each
  std::vector<ProductTemplate> clothes;              // templates of all licensed products

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { LicensePurchased(); }

  void LicensePurchased();
  void UpdateStockData();
};

}  // namespace game
