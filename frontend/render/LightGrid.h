#pragma once
// The lamps sorted into a coarse grid of world-space cells, each listing the few lamps whose range
// reaches it, so the lit shader shades a pixel with those instead of every lamp in view. The lists
// are kept per cell of space rather than per object because one instance can be the whole floor or
// ceiling, which every lamp of the shop reaches. Built on the CPU when a lamp changes, not per frame.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace frontend {

struct PointLight {
  engine::Vec3 position;
  float range = 0;
  engine::Color color;  // linear, scaled by the intensity
  constexpr bool operator==(const PointLight&) const = default;
};

inline constexpr size_t kLightsPerCell = 8;
inline constexpr std::uint8_t kNoLight = 0xFF;  // ends a cell's list; lights are indexed below it

// Fills `out` with the indices of the lights whose range reaches into the box, brightest there
// first (equal ones by index), at most out.size() (up to kLightsPerCell) of them; returns how many.
size_t SelectLights(const engine::Bounds& box, std::span<const PointLight> lights,
                    std::span<std::uint8_t> out);

class LightGrid {
 public:
  // Takes at most kNoLight lights (the rest are ignored); a cell lists indices into `lights`.
  void Build(std::span<const PointLight> lights);

  engine::Vec3 origin() const { return origin_; }
  float cellSize() const { return cellSize_; }
  const std::array<int, 3>& size() const { return size_; }  // cells along x, y, z; zero when empty
  // kLightsPerCell indices per cell, four to a word from the low byte, the rest kNoLight; x
  // varies fastest, then y, then z.
  const std::vector<std::uint32_t>& words() const { return words_; }
  // The list of the cell holding `p` (none outside the grid); returns how many.
  size_t LightsAt(engine::Vec3 p, std::span<std::uint8_t, kLightsPerCell> out) const;
  // Cells reached by more lights than they can list (they keep the brightest).
  int crowdedCells() const { return crowdedCells_; }

 private:
  engine::Vec3 origin_;
  float cellSize_ = 1;
  std::array<int, 3> size_{0, 0, 0};
  std::vector<std::uint32_t> words_;
  int crowdedCells_ = 0;
};

}  // namespace frontend
