/*
 * Ends the running day through the clock and the end-day button, then steps frames until the next
 * scene has replaced the old one.
 */
#include "app/shop-sim/DayEnd.h"

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "game/core/GameplayCanvasManager.h"
#include "game/progression/DayNightManager.h"

namespace sim {

namespace {
constexpr int kMaxLoadFrames = 600;  // the reload waits 0.2 s, then loads at the end of a frame
}

bool EndTheDay(engine::World& world, engine::UiDriver& driver, std::string& error) {
  // The handle empties when the old scene's canvas is destroyed, which is how the loop below
  // learns that the reload has happened.
  const engine::Handle<game::GameplayCanvasManager> canvas(world.FindObjectOfType<game::GameplayCanvasManager>());
  auto* clock = world.FindObjectOfType<game::DayNightManager>();
  if (!canvas || !clock) {
    error = "no gameplay day to end";
    return false;
  }
  if (clock->isTimerActive) {
    clock->RunToClosing();
    driver.Step(1);
  }
  if (!driver.Tap(kEndDayButton)) {
    error = "the end-day button cannot be tapped";
    return false;
  }
  // Stops at the first frame without the old canvas.
  for (int i = 0; i < kMaxLoadFrames && canvas; ++i) driver.Step(1);
  if (canvas) error = "the next day did not load";
  return !canvas;
}

}  // namespace sim
