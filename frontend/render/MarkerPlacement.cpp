/*
 * Keeps a target's projected point as the marker position when it is in front of the camera and
 * inside the margin, and otherwise slides it along the ray from the screen's centre to the
 * margin's rectangle.
 */
#include "frontend/render/MarkerPlacement.h"

#include <algorithm>
#include <cmath>

namespace frontend {

MarkerPlacement PlaceMarker(engine::Vec3 projected, float width, float height, float margin) {
  const bool behind = projected.z < 0;
  const engine::Vec2 centre{width * 0.5f, height * 0.5f};
  engine::Vec2 p{projected.x, projected.y};
  // Seen from behind the projection comes out mirrored through the centre.
  if (behind) p = {width - p.x, height - p.y};
  const bool inView =
      !behind && p.x >= margin && p.x <= width - margin && p.y >= margin && p.y <= height - margin;
  if (inView) return {p, true, {}};
  engine::Vec2 d{p.x - centre.x, p.y - centre.y};
  const float length = std::hypot(d.x, d.y);
  // Straight behind: down, the way to turn round.
  d = length > 1e-3f ? engine::Vec2{d.x / length, d.y / length} : engine::Vec2{0, -1};
  const float halfW = std::max(centre.x - margin, 1.0f), halfH = std::max(centre.y - margin, 1.0f);
  // The nearer side wins: half sizes 900 and 500 with d = (0.6, 0.8) give t = min(1500, 625) =
  // 625, an offset of (375, 500).
  const float t = std::min(std::abs(d.x) > 1e-6f ? halfW / std::abs(d.x) : 1e30f,
                           std::abs(d.y) > 1e-6f ? halfH / std::abs(d.y) : 1e30f);
  return {{centre.x + d.x * t, centre.y + d.y * t}, false, d};
}

}  // namespace frontend
