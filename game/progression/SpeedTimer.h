#pragma once
// Ends a raised game speed once its timer stands at or above the target. The timer counts down
// at 1.5 a second of game time and only its scene settings put it above the target.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/progression/TopBarCanvas.h"

namespace game {

class SpeedTimer : public engine::Component {
 public:
  static constexpr float kCountRate = 1.5f;

  float timer = 0;
  float timerTarget = 15;
  engine::Handle<TopBarCanvas> topBarCanvas;

  void Update() override;
};

}  // namespace game
