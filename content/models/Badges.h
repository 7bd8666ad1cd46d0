#pragma once
// Small round pictures drawn from shapes: the bag's stickers and the leaderboard's avatars.
// Shapes are tests of a point of the unit square (0..1, y down); later layers cover earlier ones.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace content::badges {

using Inside = std::function<bool(float x, float y)>;

struct Layer {
  Inside inside;
  engine::Color color;
};

Inside Circle(float cx, float cy, float radius);
Inside Polygon(std::vector<std::array<float, 2>> points);
// A star of `tips` points round the centre, or with tips = 12 and a small inner radius a sun.
std::vector<std::array<float, 2>> StarPoints(int tips, float outer, float inner);

// A round badge of `size` pixels in the base colour with the layers on it, its edge smoothed;
// outside the circle it is clear.
std::shared_ptr<const engine::Picture> Draw(const std::vector<Layer>& layers, engine::Color base, int size = 128);

}  // namespace content::badges
