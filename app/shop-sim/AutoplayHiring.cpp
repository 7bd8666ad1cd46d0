/*
 * Finds the kind of worker the shop needs, walks up to a waiting candidate of that kind and
 * answers the hiring card. HireAWorker leads to Interview in two ways: at once when a card is
 * already open, or after walking, aiming and tapping. The game's WorkersManager holds the state
 * they share: the candidates, the one being interviewed, the card and the worker hired. Interview
 * judges need and money afresh, so it can also turn down a card nobody asked for. The stats change
 * only once the card has closed.
 */
#include "app/shop-sim/AutoplayHiring.h"

#include <algorithm>
#include <optional>

#include "app/shop-sim/AutoplayTill.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/DB.h"
#include "game/workers/RestockManager.h"
#include "game/workers/WorkerAI.h"
#include "game/workers/WorkerCanvas.h"
#include "game/workers/WorkerItem.h"
#include "game/workers/WorkerRestockerAI.h"
#include "game/workers/WorkersManager.h"

namespace sim {

namespace {

constexpr float kTalkDistance = 1.6f;
constexpr float kArrived = 0.8f;  // near enough to the spot in front of a candidate
// A little longer than the glide itself, so the card has time to open before Interview looks for
// it.
constexpr float kGlideTime = game::WorkerItem::kGlideSeconds + 0.2f;

int ItemsWaiting(const game::RestockManager& restock) {
  return static_cast<int>(std::count_if(restock.clothesData.begin(), restock.clothesData.end(),
                                        [](const auto& item) { return item && game::LiesWaiting(*item); }));
}

// Candidates wait in a row: one is talked to from the row's shop side, where no other stands
// between. Alone, from the side it faces.
engine::Vec3 BesideTheRow(const game::WorkerAI& candidate, const std::vector<engine::Handle<game::WorkerAI>>& all) {
  const engine::Vec3 at = candidate.transform().position();
  const game::WorkerAI* next = nullptr;
  // Finds the nearest other active candidate; the line to that one gives the direction of the row.
  for (const auto& other : all)
    if (other && other.get() != &candidate && other->gameObject().activeSelf() &&
        (!next || engine::Distance(other->transform().position(), at) < engine::Distance(next->transform().position(), at)))
      next = other.get();
  engine::Vec3 toShop = candidate.shopLookPoint ? candidate.shopLookPoint->transform().position() - at
                                                : candidate.transform().forward();
  // Only the direction along the floor counts; a look point higher or lower must not tilt the
  // spot.
  toShop.y = 0;
  engine::Vec3 side = toShop;
  if (next) {
    const engine::Vec3 row = next->transform().position() - at;
    // A quarter turn of the row's direction, flipped if it points away from the shop. For a row
    // along (1, 0, 0) the side is (0, 0, 1); with the shop towards (0, 0, -1) the dot product is
    // -1, so it becomes (0, 0, -1).
    side = {-row.z, 0, row.x};
    if (engine::Dot(side, toShop) < 0) side = side * -1.0f;
  }
  // Two candidates on one spot, or a look point straight above, leave no direction to normalize,
  // so the candidate's own facing is used.
  if (side.Length() < 1e-3f) side = candidate.transform().forward();
  return at + side.Normalized() * kTalkDistance;
}

}  // namespace

void AutoplayHiring::StepSeconds(float seconds) { driver_.Step(static_cast<int>(seconds / frame_)); }

bool AutoplayHiring::Hired(game::WorkerTypes kind) const {
  const auto* workers = world_.FindObjectOfType<game::WorkersManager>();
  return workers && workers->hiredWorker && workers->hiredWorker->type == kind;
}

HiringStats AutoplayHiring::Tally() const {
  // The live restocker's count is added to a copy, so calling this repeatedly does not add the
  // same items twice. The cast gives null for a cashier, and then nothing is added.
  HiringStats tally = stats_;
  const auto* workers = world_.FindObjectOfType<game::WorkersManager>();
  if (const auto* restocker = workers ? dynamic_cast<const game::WorkerRestockerAI*>(workers->hiredWorker.get()) : nullptr)
    tally.itemsShelved += restocker->itemsShelved;
  return tally;
}

std::optional<game::WorkerTypes> AutoplayHiring::Wanted() const {
  const auto* counter = world_.FindObjectOfType<game::CheckoutItem>();
  const auto* restock = world_.FindObjectOfType<game::RestockManager>();
  // The queue is looked at first: with 3 customers waiting and 12 items to shelve, the answer is a
  // cashier.
  if (counter && static_cast<int>(counter->waitingCustomers.size()) >= kLongQueue) return game::WorkerTypes::Cashier;
  if (restock && ItemsWaiting(*restock) >= kBusyItems) return game::WorkerTypes::Restocker;
  return std::nullopt;
}

bool AutoplayHiring::HireAWorker(std::string& error) {
  if (game::DB::WorkerHiringLicence() == 0) return false;
  auto* workers = world_.FindObjectOfType<game::WorkersManager>();
  if (!workers) return false;
  // Pressing Interact at something behind a candidate who stepped in the way opens its card too.
  if (workers->workerCanvas && workers->workerCanvas->IsOpen()) return Interview(error);
  const std::optional<game::WorkerTypes> wanted = Wanted();
  if (workers->hiredWorker || !wanted) return false;
  game::WorkerAI* candidate = nullptr;
  // There is no break, so of several fitting candidates the last in the list is taken.
  for (const auto& worker : workers->ai)
    if (worker && worker->gameObject().activeSelf() && worker->type == *wanted &&
        worker->stateManager->IsIn(worker->stateManager->waitForHiringState))
      candidate = worker.get();
  if (!candidate) return false;
  // Hiring pays once; without the salary and a reserve there is no point in walking out.
  if (game::DB::Cash() < kCashReserve) return false;
  // Interview needs a current worker, so clearing it keeps one left from an earlier card from
  // passing for this candidate.
  workers->currentWorker.Reset();
  if (!LeaveTheTill(world_, driver_, frame_, error)) return false;
  // The candidate may leave while the bot walks, so the handle is checked again after the walk and
  // after the frames that follow the aim.
  engine::Handle<game::WorkerAI> target(candidate);
  if (!player_.WalkToPoint(BesideTheRow(*candidate, workers->ai), kArrived, error) || !target ||
      !player_.Aim(*target->interactionItem, error))
    return false;
  auto* item = target->interactionItem->GetComponent<game::WorkerItem>();
  driver_.Step(2);
  if (!target || !item->touchInputObject || !player_.TapInScene(*item->touchInputObject, error)) return false;
  StepSeconds(kGlideTime);
  return Interview(error);
}

bool AutoplayHiring::Interview(std::string& error) {
  auto* workers = world_.FindObjectOfType<game::WorkersManager>();
  game::WorkerCanvas* card = workers ? workers->workerCanvas.get() : nullptr;
  if (!card || !card->IsOpen() || !workers->currentWorker) {
    error = "the hiring card did not open";
    return false;
  }
  const game::WorkerTypes kind = workers->currentWorker->type;
  // The lowest salary whose energy cost leaves the energy reserve: every 10 below the top costs one.
  const int spare = std::max(0, game::DB::Energy() - kEnergyReserve);
  const int salary = std::max(card->minSalary, card->maxSalary - spare * 10);
  const std::string panel = ObjectPath(*card->Panel);
  // The need is asked again because the queue or the pile may have changed during the walk. At a
  // salary of 150 the cash must be at least 250.
  const bool affordable = !workers->hiredWorker && Wanted() == kind &&
                          game::DB::Cash() >= static_cast<float>(salary) + kCashReserve;
  // The slider is set before HireBtn is tapped, as the salary has to stand when the hire is made.
  // A rejection leaves it alone.
  if (affordable && !driver_.DragSlider(panel + "/SalarySlider", static_cast<float>(salary))) {
    error = "cannot set the salary";
    return false;
  }
  const std::string button = affordable ? "/HireBtn" : "/RejectBtn";
  // The card must close on the tap itself: it is checked before any further frame is stepped, and
  // a card still open counts as a failure and leaves the stats unchanged.
  if (!driver_.Tap(panel + button) || card->IsOpen()) {
    error = "the hiring card did not take " + button.substr(1);
    return false;
  }
  if (affordable) stats_.hired.emplace_back(game::ToString(kind));
  else ++stats_.rejected;
  driver_.Step(2);
  return true;
}

}  // namespace sim
