#pragma once
// Arc movements of carried objects, run by the scene's Utilities. An object whose flight is cut
// short (it is thrown or placed on the way) must have it stopped, or it would land where the
// old flight ends.
#include <functional>

#include "engine/core/Routine.h"
#include "game/core/CR_Data.h"

namespace engine {
class Transform;
}

namespace game {

// Starts the flight and returns its routine (0 when it landed at once, without Utilities).
engine::RoutineId StartFlight(engine::Transform& transform, const CR_Data& data,
                              std::function<void(bool)> onArrival);
void StopFlight(engine::RoutineId& flight);

}  // namespace game
