#pragma once
// Where a waypoint marker goes on screen: over its target while the target is in view, else on
// the screen's edge in the direction the player must turn to see it (behind the player too).
#include "engine/core/Math.h"

namespace frontend {

struct MarkerPlacement {
  engine::Vec2 at;         // pixels, y up
  bool onTarget = true;    // false: held at the edge
  engine::Vec2 direction;  // unit vector from the screen's centre toward the target (edge only)
};

// projected: the target as the camera projects it (x, y in pixels with y up, z its depth,
// negative behind the camera); margin: how far from the edges the marker stays.
MarkerPlacement PlaceMarker(engine::Vec3 projected, float width, float height, float margin);

}  // namespace frontend
