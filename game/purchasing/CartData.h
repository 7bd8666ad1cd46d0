#pragma once
// One cart line or pending delivery line; also the stored form of a pending delivery.
#include "game/core/ClotheDataType.h"

namespace game {

struct CartData {
  ClotheDataType type = ClotheDataType::None;
  int count = 0;  // boxes of a product, pieces of furniture

  friend bool operator==(const CartData&, const CartData&) = default;
};

}  // namespace game
