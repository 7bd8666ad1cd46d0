#include "app/shop-sim/AutoplayTill.h"

#include <optional>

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
constexpr float kShopSideOut = 2.6f;    // and on the shop's side, beyond where newcomers step in
}  // namespace

namespace {

// The queue's line as the till sees it: from its head, along toward its tail and across toward
// the counter.
struct QueueFrame {
  engine::Vec3 head, tail, along, till, stand;
  float Along(engine::Vec3 p) const { return engine::Dot(p - head, along); }
  float Across(engine::Vec3 p) const { return engine::Dot(p - head, till); }
};

std::optional<QueueFrame> FrameOf(const game::CheckoutItem* counter) {
  if (!counter || counter->customerStandPoints.size() < 2 || !counter->customerStandPoints.front() ||
      !counter->customerStandPoints.back() || !counter->startPoint)
    return std::nullopt;
  QueueFrame q;
  q.head = counter->customerStandPoints.front()->transform().position();
  q.tail = counter->customerStandPoints.back()->transform().position();
  q.along = q.tail - q.head;
  q.along.y = 0;
  q.along = q.along.Normalized();
  q.till = {-q.along.z, 0, q.along.x};
  q.stand = counter->startPoint->transform().position();
  if (q.Across(q.stand) < 0) q.till = q.till * -1.0f;
  return q;
}

}  // namespace

std::vector<engine::Vec3> WaysRoundTheQueue(const engine::World& world, engine::Vec3 from, engine::Vec3 to) {
  const std::optional<QueueFrame> q = FrameOf(world.FindObjectOfType<game::CheckoutItem>());
  if (!q) return {};
  const float standAlong = q->Along(q->stand);
  // Past the till on the counter's side: only the way between the counter and the queue leads
  // from there to the front of the counter.
  auto behind = [&](engine::Vec3 p) { return q->Across(p) > kLaneHalfWidth && q->Along(p) > standAlong + 1; };
  auto tillSide = [&](engine::Vec3 p) { return q->Across(p) > kLaneHalfWidth; };
  const engine::Vec3 tailTill = q->tail + q->along * kPastTheEnds + q->till * kTillSideOut;
  const engine::Vec3 tailShop = q->tail + q->along * kPastTheEnds - q->till * kShopSideOut;
  const engine::Vec3 headShop = q->head - q->along * kPastTheEnds - q->till * kShopSideOut;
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

bool InTheTillsLaneWhileQueued(const engine::World& world, engine::Vec3 point) {
  const auto* counter = world.FindObjectOfType<game::CheckoutItem>();
  const std::optional<QueueFrame> q = FrameOf(counter);
  if (!q || counter->waitingCustomers.empty()) return false;
  const float along = q->Along(point), across = q->Across(point);
  return across > -kLaneHalfWidth && across < q->Across(q->stand) && along > -kLaneHalfWidth &&
         along < q->Along(q->tail) + kLaneHalfWidth;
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
