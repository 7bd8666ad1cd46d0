#include "game/progression/SpeedTimer.h"

#include "engine/core/Time.h"

namespace game {

void SpeedTimer::Update() {
  timer -= kCountRate * engine::Time::deltaTime();
  // Only a raised speed is ended: at normal speed the switch would click and show the offer
  // every frame the timer stays high.
  if (timer >= timerTarget && topBarCanvas && TopBarCanvas::IsSpeedRaised())
    topBarCanvas->DoubleSpeed(TopBarCanvas::kNormalSpeed, false);
}

}  // namespace game
