/*
 * Finds customers of the till's queue who have stopped short of their place for no visible reason.
 * Each check drops the records of those who left the line, gathers where everyone stands, and then
 * goes through the queue. A customer's record holds the spot and time it last counted as moving,
 * so a stall is measured across many calls.
 */
#include "app/shop-sim/QueueWatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/checkout/CheckoutItem.h"
#include "game/customers/CustomerAI.h"

namespace sim {

namespace {

float Flat(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

QueueWatch::Watched& QueueWatch::Find(game::CustomerAI& customer, double now) {
  for (Watched& w : watched_)
    if (w.customer.get() == &customer) return w;
  // Adding a record may move the others in memory, so a returned reference holds only until the
  // next call.
  watched_.push_back({engine::Handle<game::CustomerAI>(&customer), customer.transform().position(), now, false});
  return watched_.back();
}

void QueueWatch::Check(const engine::World& world, const SceneIndex& scene, std::vector<std::string>& failures) {
  // Customers that are gone or out of line are forgotten; one that queues again later starts with
  // a fresh record.
  std::erase_if(watched_, [](const Watched& w) { return !w.customer || !w.customer->isInLine; });
  auto present = [](const engine::GameObject& o) { return !o.destroyed() && o.activeInHierarchy(); };
  const game::CheckoutItem* counter = nullptr;
  for (const auto& [object, kinds] : scene.entries())
    if ((kinds & SceneIndex::kCounter) && present(*object) &&
        (counter = object->GetComponent<game::CheckoutItem>()))
      break;
  if (!counter || counter->waitingCustomers.empty()) return;
  const double now = world.clock().time;
  people_.clear();
  for (const auto& [object, kinds] : scene.entries())
    if ((kinds & (SceneIndex::kWalker | SceneIndex::kPlayer)) && present(*object))
      people_.push_back(object->transform().position());
  for (const auto& queued : counter->waitingCustomers) {
    if (!queued || !queued->checkoutCounterPoint) continue;
    Watched& w = Find(*queued, now);
    const engine::Vec3 at = queued->transform().position();
    const engine::Vec3 place = queued->checkoutCounterPoint->transform().position();
    // stillAt is left alone below the limit, so slow steps add up: at 0.02 m a frame the third
    // frame is 0.06 m away and counts as moving.
    if (Flat(at, w.stillAt) > kMoved || Flat(at, place) <= kAtPlace) {
      w = {w.customer, at, now, false};
      continue;
    }
    // Its way is shut only while someone else stands on its place.
    const bool open = std::none_of(people_.begin(), people_.end(), [&](engine::Vec3 other) {
      // people_ includes the customer itself, so anyone within kMoved of its own position is taken
      // to be it and does not block.
      return Flat(other, at) > kMoved && Flat(other, place) < kInTheWay;
    });
    if (!open) {
      w.stillSince = now;  // waiting behind someone is no stall
      continue;
    }
    // The reported mark stays until the customer moves or reaches its place, which keeps one stall
    // to one message.
    if (w.reported || now - w.stillSince <= kStillSeconds) continue;
    w.reported = true;
    failures.push_back(fmt::format("\"{}\" of the queue has stood still for {:.0f} s at ({:.1f}, {:.1f}), {:.1f} m "
                                   "from its place, with nobody in its way",
                                   queued->gameObject().name, now - w.stillSince, at.x, at.z, Flat(at, place)));
  }
}

}  // namespace sim
