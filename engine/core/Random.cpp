#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
// std::mt19937 is specified bit for bit, so sequences match across platforms.
std::mt19937& Generator() {
  static std::mt19937 generator(12345u);
  return generator;
}
}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

std::uint32_t Random::NextUInt() { return static_cast<std::uint32_t>(Generator()()); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Multiply-shift maps 32 random bits onto the span without a modulo.
  auto offset = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
  return static_cast<int>(min + static_cast<std::int64_t>(offset));
}

float Random::Range(float min, float maxInclusive) {
  double unit = NextUInt() / 4294967295.0;
  return static_cast<float>(min + (static_cast<double>(maxInclusive) - min) * unit);
}

}  // namespace engine
