#pragma once
// Marks a box object with its kind; no behaviour.
#include "engine/core/Component.h"
#include "game/core/Enums.h"

namespace game {

class Box : public engine::Component {
 public:
  BoxType boxType = BoxType::None;
};

}  // namespace game
