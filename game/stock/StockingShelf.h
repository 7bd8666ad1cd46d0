#pragma once
// A store-room shelf; its stock boxes are its descendants. The store room switches shelves on as
// products are licensed.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class StockingShelf : public engine::Component {
 public:
  static constexpr int kStockBoxesPerShelf = 12;
  engine::Handle<engine::GameObject> standPoint;  // where the restocker stands to take from it
};

}  // namespace game
