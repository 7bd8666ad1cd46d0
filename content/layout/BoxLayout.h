#pragma once
// The delivery and furniture boxes: outer size and the points their items sit on. A box is always
// filled to its number of points, so a product's TotalInBox must equal its box's point count.
#include "engine/core/Math.h"

namespace content {

struct BoxLayout {
  engine::Vec3 size;  // outer size; the box's origin is the middle of its bottom
  int columns = 1;    // along x
  int rows = 1;       // along z
  int layers = 1;     // along y
  engine::Vec3 step;  // between neighbouring points
  float bottom = 0;   // height of the lowest layer

  constexpr int PointCount() const { return columns * rows * layers; }
  // Point i fills a layer column by column, row by row, then goes up a layer.
  constexpr engine::Vec3 Point(int i) const {
    const int column = i % columns, row = (i / columns) % rows, layer = i / (columns * rows);
    return {(column - (columns - 1) * 0.5f) * step.x, bottom + layer * step.y,
            (row - (rows - 1) * 0.5f) * step.z};
  }
};

// Folded garments in two piles of five.
inline constexpr BoxLayout kGarmentBox{{0.7f, 0.45f, 0.45f}, 2, 1, 5, {0.3f, 0.07f, 0}, 0.05f};
// Shoe pairs, three by two.
inline constexpr BoxLayout kShoeBox{{0.75f, 0.3f, 0.55f}, 3, 2, 1, {0.22f, 0, 0.25f}, 0.05f};
// A flat-packed stand.
inline constexpr BoxLayout kFurnitureBox{{1.2f, 0.5f, 0.8f}, 1, 1, 1, {0, 0, 0}, 0.05f};

}  // namespace content
