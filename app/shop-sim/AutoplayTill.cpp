#include "app/shop-sim/AutoplayTill.h"

#include "app/shop-sim/ScriptPlayer.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/GameplayCanvasManager.h"

namespace sim {

namespace {
constexpr float kLeaveTime = 1.5f;  // the camera glides back from the till
constexpr float kLaneHalfWidth = 0.6f;  // of the queue, from the line of its places
constexpr float kPastTheEnds = 1.5f;    // how far beyond the queue's head and tail the way goes round
constexpr float kTillSideOut = 0.9f;    // the way round on the counter's side of the queue
constexpr float kShopSideOut = 1.3f;    // and on the shop's side
}  // namespace

std::vector<engine::Vec3> WaysRoundTheQueue(const engine::World& world, engine::Vec3 from, engine::Vec3 to) {
  const auto* counter = world.FindObjectOfType<game::CheckoutItem>();
  if (!counter || counter->customerStandPoints.size() < 2 || !counter->customerStandPoints.front() ||
      !counter->customerStandPoints.back() || !counter->startPoint)
    return {};
  const engine::Vec3 head = counter->customerStandPoints.front()->transform().position();
  const engine::Vec3 tail = counter->customerStandPoints.back()->transform().position();
  engine::Vec3 along = tail - head;
  along.y = 0;
  along = along.Normalized();
  engine::Vec3 till{-along.z, 0, along.x};  // across the queue, toward the counter's side
  const engine::Vec3 stand = counter->startPoint->transform().position();
  if (engine::Dot(stand - head, till) < 0) till = till * -1.0f;
  const float standAlong = engine::Dot(stand - head, along);
  // Past the till on the counter's side: only the way between the counter and the queue leads
  // from there to the front of the counter.
  auto behind = [&](engine::Vec3 p) {
    return engine::Dot(p - head, till) > kLaneHalfWidth && engine::Dot(p - head, along) > standAlong + 1;
  };
  auto tillSide = [&](engine::Vec3 p) { return engine::Dot(p - head, till) > kLaneHalfWidth; };
  const engine::Vec3 tailTill = tail + along * kPastTheEnds + till * kTillSideOut;
  const engine::Vec3 tailShop = tail + along * kPastTheEnds - till * kShopSideOut;
  const engine::Vec3 headShop = head - along * kPastTheEnds - till * kShopSideOut;
  if (behind(from) == behind(to)) return {};
  if (behind(from)) {
    std::vector<engine::Vec3> ways{tailTill, tailShop};
    if (tillSide(to)) ways.push_back(headShop);
    return ways;
  }
  std::vector<engine::Vec3> ways;
  if (tillSide(from)) ways.push_back(headShop);
  ways.push_back(tailShop);
  ways.push_back(tailTill);
  return ways;
}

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
