#pragma once
// The one seeded generator of the whole game, so that a seed replays a game exactly.
#include <cstdint>

namespace engine {

struct Random {
  static void Seed(std::uint32_t seed);
  // A whole number from min up to but excluding maxExclusive (min when the range is empty).
  static int Range(int min, int maxExclusive);
  // A number from min to max, both included.
  static float Range(float min, float maxInclusive);
  static float Value() { return Range(0.0f, 1.0f); }
  static std::uint32_t NextUInt();
};

}  // namespace engine
