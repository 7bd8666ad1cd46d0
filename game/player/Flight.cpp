/*
 * Starts and stops arcs, and lands an object at once when there is no Utilities; the id 0 stands
 * for no flight on both sides.
 */
#include "game/player/Flight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Utilities.h"

namespace game {

engine::RoutineId StartFlight(engine::Transform& transform, const CR_Data& data,
                              std::function<void(bool)> onArrival) {
  if (Utilities* utilities = Utilities::_utils())
    return utilities->StartLerpingInArc(transform, data, std::move(onArrival));
  engine::Log::Warning("No Utilities in the scene: {} lands without its arc", transform.gameObject().name);
  // The completion step and the callback still run, so callers need no second path.
  Utilities::OnLerpComplete(transform, data);
  if (onArrival) onArrival(true);
  return 0;
}

void StopFlight(engine::RoutineId& flight) {
  if (flight != 0 && engine::World::HasCurrent()) engine::World::Current().StopRoutine(flight);
  // Zeroed even without a world, so a second stop does nothing.
  flight = 0;
}

}  // namespace game
