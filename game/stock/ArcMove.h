#pragma once
// Flies an object along the scene's arc movement; without a Utilities in the scene it lands at
// once, so an item is never left half way.
#include <functional>

#include "engine/core/GameObject.h"
#include "game/core/CR_Data.h"
#include "game/core/Utilities.h"

namespace game {

inline void MoveInArc(engine::Transform& trans, const CR_Data& data, std::function<void(bool)> arrived) {
  if (Utilities* utils = Utilities::_utils()) {
    utils->StartLerpingInArc(trans, data, std::move(arrived));
    return;
  }
  Utilities::OnLerpComplete(trans, data);
  if (arrived) arrived(true);
}

}  // namespace game
