#pragma once
// Where an arc movement ends, and how long and high it flies.
#include "engine/core/Math.h"

namespace game {

struct CR_Data {
  engine::Vec3 positon{};       // target local position
  engine::Vec3 rotation{};      // target local rotation, Euler degrees
  engine::Vec3 scale{1, 1, 1};  // target local scale
  float duration = 0.5f;        // seconds of game time
  float height = 0.5f;          // rise above the straight path at its middle
};

}  // namespace game
