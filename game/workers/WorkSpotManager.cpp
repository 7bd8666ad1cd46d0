/*
 * Draws a random waiting spot not yet recorded in workStartPointsValues; a negative draw means
 * none is left, which is logged and answered with null.
 */
#include "game/workers/WorkSpotManager.h"

#include "engine/core/Log.h"
#include "game/customers/UniqueRandom.h"

namespace game {

engine::GameObject* WorkSpotManager::TakeWorkStartPoint(std::string_view kind) {
  const int spot = UniqueRandomInt(workStartPointsValues, 0, static_cast<int>(workStartPoints.size()));
  if (spot < 0) {
    engine::Log::Warning("No free waiting spot for a {}: it waits where it stands", kind);
    return nullptr;
  }
  return workStartPoints[static_cast<size_t>(spot)].get();
}

}  // namespace game
