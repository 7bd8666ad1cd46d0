#pragma once
// A garment model built into a mannequin, shown when an item of its type is put on the spot.
#include "engine/core/Component.h"
#include "game/core/ClotheDataType.h"

namespace game {

class MannequinClothe : public engine::Component {
 public:
  ClotheDataType type = ClotheDataType::None;
};

}  // namespace game
