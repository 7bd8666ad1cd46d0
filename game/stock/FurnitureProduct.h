#pragma once
// One entry of the item spawner's furniture catalogue: a furniture type and its stand template.
#include "engine/core/Resources.h"
#include "game/core/ClotheDataType.h"

namespace game {

struct FurnitureProduct {
  ClotheDataType ProductType = ClotheDataType::None;
  const engine::Template* product = nullptr;  // the stand; its root carries a Storage
};

}  // namespace game
