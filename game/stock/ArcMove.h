#pragma once
// Flies an object along the scene's arc movement; without a Utilities in the scene it lands at
// once, so an item is never left half way. Returns the flight's routine (0 when it landed at
// once), for a caller that may have to stop it.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/CR_Data.h"
#include "game/core/Utilities.h"

namespace game {

inline engine::RoutineId MoveInArc(engine::Transform& trans, const CR_Data& data,
                                   std::function<void(bool)> arrived) {
  if (Utilities* utils = Utilities::_utils())
    return utils->StartLerpingInArc(trans, data, std::move(arrived));
  Utilities::OnLerpComplete(trans, data);
  if (arrived) arrived(true);
  return 0;
}

// Stops a flight that is cut short (the object is thrown or placed on the way); nothing for 0.
inline void StopArcMove(engine::RoutineId& flight) {
  if (flight != 0 && engine::World::HasCurrent()) engine::World::Current().StopRoutine(flight);
  flight = 0;
}

}  // namespace game
