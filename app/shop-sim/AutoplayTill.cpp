#include "app/shop-sim/AutoplayTill.h"

#include "app/shop-sim/ScriptPlayer.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/GameplayCanvasManager.h"

namespace sim {

namespace {
constexpr float kLeaveTime = 1.5f;  // the camera glides back from the till
}  // namespace

bool LeaveTheTill(engine::World& world, engine::UiDriver& driver, float frame, std::string& error) {
  auto* counter = world.FindObjectOfType<game::CheckoutItem>();
  if (!counter || !counter->playerOnCounter) return true;
  auto* canvas = world.FindObjectOfType<game::GameplayCanvasManager>();
  if (!canvas || !canvas->leaveCounterBtn || !driver.Tap(ObjectPath(*canvas->leaveCounterBtn))) {
    error = "cannot leave the till";
    return false;
  }
  driver.Step(static_cast<int>(kLeaveTime / frame));
  return true;
}

}  // namespace sim
