#pragma once
// The waiting spots of one kind of worker, each given to at most one worker a day.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class WorkSpotManager : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> workStartPoints;
  std::vector<int> workStartPointsValues;  // spots given out today

  // A spot nobody has been given today; none (logged) when they have all gone, and the worker
  // then waits where it stands.
  engine::GameObject* TakeWorkStartPoint(std::string_view kind);
};

}  // namespace game
