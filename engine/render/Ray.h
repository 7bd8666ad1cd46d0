/*
 * Finds points along a line by distance from its start.
 */
#pragma once
#include "engine/core/Math.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  // A direction of length 2 would double the distance.
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
