/*
 * Draws random numbers without repeats by redrawing until one is not in the caller's list.
 */
#include "game/customers/UniqueRandom.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

int UniqueRandomInt(std::vector<int>& used, int min, int max) {
  auto isUsed = [&](int v) { return std::find(used.begin(), used.end(), v) != used.end(); };
  bool anyFree = false;
  // Without this scan a fully used range would keep the loop below redrawing forever. An empty
  // range also ends in -1.
  for (int v = min; v < max && !anyFree; ++v) anyFree = !isUsed(v);
  if (!anyFree) return -1;
  int value;
  do value = engine::Random::Range(min, max);
  while (isUsed(value));
  used.push_back(value);
  return value;
}

}  // namespace game
