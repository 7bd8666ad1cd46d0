#pragma once
// The tutorial's marker on an object (its hudElement): a waypoint indicator over the object with
// the tutorial's step counter beside it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/WaypointIndicator.h"

namespace game {

class HudCanvas : public engine::Component {
 public:
  engine::Handle<engine::WaypointIndicator> marker;

  // "{step}/{instrLength}" with the stored tutorial step.
  void SetTutCount(int instrLength);
};

}  // namespace game
