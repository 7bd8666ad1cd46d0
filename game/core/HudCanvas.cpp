/*
 * Writes the stored tutorial step and the given total on the marker, such as 3/16.
 */
#include "game/core/HudCanvas.h"

#include <fmt/format.h>

#include "game/core/DB.h"

namespace game {

void HudCanvas::SetTutCount(int instrLength) {
  if (marker) marker->counterText = fmt::format("{}/{}", DB::TutorialStep(), instrLength);
}

}  // namespace game
