/*
 * Works out which point lights reach each cell of a box-shaped grid laid over the lights' combined
 * range. Build finds that range, picks a cell size, runs SelectLights on each cell and packs the
 * resulting byte indices into words_; LightsAt unpacks the same layout for one point. The indices
 * are positions in the span given to Build, so the lists mean something only next to that same
 * light order. Build starts over on each call and leaves the grid empty when no light is usable.
 */
#include "frontend/render/LightGrid.h"

#include <algorithm>
#include <cmath>

namespace frontend {

using engine::Bounds;
using engine::Vec3;

namespace {

// A metre catches the falloff of a lamp a few metres wide; big or sparse scenes get coarser cells
// so the grid stays small to build and upload.
constexpr float kFinestCell = 1;
// Steers the cell size and is no hard limit, because each axis is rounded up afterwards: an extent
// of 200 x 200 x 4 gives cells of about 1.7 and 118 x 118 x 3 = 41772 of them.
constexpr float kMaxCells = 32768;
constexpr float kMaxCellsPerAxis = 128;  // well inside every GL ES 3.0 3D texture
constexpr size_t kWordsPerCell = kLightsPerCell / 4;

bool Finite(const PointLight& l) {
  return std::isfinite(l.position.x) && std::isfinite(l.position.y) && std::isfinite(l.position.z) &&
         std::isfinite(l.range);
}

float Axis(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Zero when the point is inside the box, since clamping then leaves it where it is.
float SqrDistanceToBox(Vec3 p, const Bounds& box) {
  const Vec3 nearest{std::clamp(p.x, box.min.x, box.max.x), std::clamp(p.y, box.min.y, box.max.y),
                     std::clamp(p.z, box.min.z, box.max.z)};
  return (p - nearest).SqrLength();
}

}  // namespace

size_t SelectLights(const Bounds& box, std::span<const PointLight> lights, std::span<std::uint8_t> out) {
  const size_t cap = std::min(out.size(), kLightsPerCell);
  const size_t count = std::min(lights.size(), static_cast<size_t>(kNoLight));
  float strength[kLightsPerCell];
  size_t listed = 0, reaching = 0;
  for (size_t i = 0; i < count; ++i) {
    const PointLight& light = lights[i];
    const float r2 = light.range * light.range;
    const float d2 = SqrDistanceToBox(light.position, box);
    // Getting past this line means r2 is above zero, so the division below is defined. A lamp
    // whose range just touches the box does not count.
    if (!(light.range > 0 && d2 < r2)) continue;  // also drops a non-finite light
    ++reaching;
    // The brightest the lamp gets inside the box: the shader's falloff at the nearest point.
    const float window = 1 - d2 / r2;
    // With range 4 and the box 2 away, window is 1 - 4/16 = 0.75, so the lamp keeps 0.5625 of its
    // summed colour.
    const float s = std::max(light.color.r + light.color.g + light.color.b, 0.0f) * window * window;
    // Insertion sort from the weak end. The strict comparison leaves equal lamps in index order.
    size_t at = listed;
    while (at > 0 && s > strength[at - 1]) --at;
    if (at >= cap) continue;
    // In a full list the weakest entry is overwritten by the shift: with 8 listed and a cap of 8,
    // the entry at 7 is lost.
    const size_t last = std::min(listed, cap - 1);
    for (size_t k = last; k > at; --k) out[k] = out[k - 1], strength[k] = strength[k - 1];
    out[at] = static_cast<std::uint8_t>(i);
    strength[at] = s;
    listed = std::min(listed + 1, cap);
  }
  // Counts lamps that found no room too, so callers must cap it before reading `out`.
  return reaching;
}

void LightGrid::Build(std::span<const PointLight> lights) {
  lights = lights.first(std::min(lights.size(), static_cast<size_t>(kNoLight)));
  size_ = {0, 0, 0};
  words_.clear();
  crowdedCells_ = 0;
  // Starts inverted, so that without a usable light lo stays above hi and the check after the loop
  // returns early.
  Vec3 lo{INFINITY, INFINITY, INFINITY}, hi{-INFINITY, -INFINITY, -INFINITY};
  for (const PointLight& l : lights) {
    if (!Finite(l) || l.range <= 0) continue;
    const Vec3 reach{l.range, l.range, l.range};
    const Vec3 a = l.position - reach, b = l.position + reach;
    lo = {std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)};
    hi = {std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z)};
  }
  if (!(lo.x <= hi.x)) return;  // nothing lights anything

  const Vec3 extent = hi - lo;
  const float volume = extent.x * extent.y * extent.z;
  const float longest = std::max({extent.x, extent.y, extent.z});
  // An extent of 100 x 100 x 100 gives cbrt(1000000 / 32768) = 3.125, which beats 1 and 100 / 128,
  // and so 32 cells along each axis.
  cellSize_ = std::max({kFinestCell, std::cbrt(volume / kMaxCells), longest / kMaxCellsPerAxis});
  origin_ = lo;
  for (int axis = 0; axis < 3; ++axis)
    size_[axis] = std::max(1, static_cast<int>(std::ceil(Axis(extent, axis) / cellSize_)));

  const size_t cells =
      static_cast<size_t>(size_[0]) * static_cast<size_t>(size_[1]) * static_cast<size_t>(size_[2]);
  // Fills all slots with kNoLight, so a cell's unused bytes need no further writing.
  words_.assign(cells * kWordsPerCell, 0xFFFFFFFFu);
  std::array<std::uint8_t, kLightsPerCell> list;
  size_t cell = 0;
  for (int z = 0; z < size_[2]; ++z)
    for (int y = 0; y < size_[1]; ++y)
      for (int x = 0; x < size_[0]; ++x, ++cell) {
        const Vec3 min =
            origin_ + Vec3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)} * cellSize_;
        const Bounds box{min, min + Vec3{cellSize_, cellSize_, cellSize_}};
        const size_t reaching = SelectLights(box, lights, list);
        crowdedCells_ += reaching > kLightsPerCell;
        const size_t listed = std::min(reaching, kLightsPerCell);
        for (size_t k = 0; k < listed; ++k) {
          // Slot k = 5 is in the cell's second word, shifted by 8 bits.
          std::uint32_t& word = words_[cell * kWordsPerCell + k / 4];
          const unsigned shift = 8 * (k % 4);
          word = (word & ~(0xFFu << shift)) | (static_cast<std::uint32_t>(list[k]) << shift);
        }
      }
}

size_t LightGrid::LightsAt(Vec3 p, std::span<std::uint8_t, kLightsPerCell> out) const {
  std::array<int, 3> at{};
  for (int axis = 0; axis < 3; ++axis) {
    const float g = std::floor((Axis(p, axis) - Axis(origin_, axis)) / cellSize_);
    // Tested before the cast to int, since a huge or NaN value cannot be converted. An empty grid
    // has size zero and fails here, before words_ is read.
    if (!(g >= 0 && g < static_cast<float>(size_[axis]))) return 0;
    at[axis] = static_cast<int>(g);
  }
  // Must match the loop order in Build: in a grid 4 wide and 3 high, cell (1, 2, 0) is (0 * 3 + 2)
  // * 4 + 1 = 9.
  const size_t cell =
      (static_cast<size_t>(at[2]) * static_cast<size_t>(size_[1]) + static_cast<size_t>(at[1])) *
          static_cast<size_t>(size_[0]) +
      static_cast<size_t>(at[0]);
  size_t count = 0;
  for (; count < kLightsPerCell; ++count) {
    const std::uint32_t word = words_[cell * kWordsPerCell + count / 4];
    const auto index = static_cast<std::uint8_t>(word >> (8 * (count % 4)));
    // A full cell has no end mark; the loop's bound stops it.
    if (index == kNoLight) break;
    out[count] = index;
  }
  return count;
}

}  // namespace frontend
