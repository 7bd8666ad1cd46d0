/*
 * Checks that each item in the scene has one holder or lies visibly on the floor, and that the
 * game's own counts agree with what the scene holds. One check gathers items and the claims
 * holders make on them, moves the claims of loaded boxes to the truck, then sorts and matches the
 * two lists. InvariantWatch repeats this as frames end, adds the checks of its other watchers and
 * treats logged errors as failures; all of them end in Fail.
 */
#include "app/shop-sim/Invariants.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "content/Content.h"
#include "engine/core/World.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/DB.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerStateManager.h"
#include "game/player/StackHandler.h"
#include "game/purchasing/Delivery.h"
#include "game/purchasing/DeliveryManager.h"
#include "game/purchasing/TruckDelivery.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/StockItemStack.h"
#include "game/workers/WorkerAI.h"
#include "game/workers/WorkerStateManager.h"

namespace sim {

namespace {

// Indexed by the value of ItemPlace, so the order here must follow the enum.
constexpr std::string_view kPlaceNames[kItemPlaces] = {"box",   "truck",    "onTheWay", "stack", "rack",  "stockBox",
                                                       "floor", "customer", "counter",  "bag",   "worker"};

// The items a delivery card brings: its boxes' worth of a product, none for furniture.
int ItemsOf(const game::Delivery& card) {
  // Two boxes of a product with 12 to the box make 24 items.
  const content::ProductEntry* product = content::Data().Product(card.productType);
  return product ? card.count * product->totalInBox : 0;
}

// The head customer's items lie on the counter once it has been set up there.
bool LaidOnTheCounter(const game::CustomerAI& customer) {
  const game::CheckoutItem* counter = customer.checkoutCounter.get();
  // A customer who is not the head, or whose goods are not set out yet, still holds the items
  // personally.
  return counter && counter->customerSet && counter->Head() == &customer;
}

}  // namespace

std::string_view NameOf(ItemPlace place) { return kPlaceNames[static_cast<int>(place)]; }

// Fills items_ with the items that exist and claims_ with one entry for each time a holder lists
// an item. Both hold raw pointers, so they are rebuilt on every check.
void InvariantChecker::CollectItemsAndClaims(const engine::World& world) {
  items_.clear();
  claims_.clear();
  truckBoxes_.clear();
  // Empty slots make no claim. The holder is passed for box claims only, because
  // MoveTruckBoxClaims needs it to find the box's place in the hierarchy.
  auto claim = [this](const game::ClotheData* item, ItemPlace place, const engine::GameObject* holder = nullptr) {
    if (item) claims_.push_back({item, place, holder});
  };
  int customersInside = 0;
  scene_.Refresh(world);
  using enum SceneIndex::Kind;
  for (const auto& [objectPointer, kinds] : scene_.entries()) {
    const engine::GameObject& object = *objectPointer;
    // An entry can outlive its object's destruction. The kinds are bit flags and one object may
    // have several, so the tests below are independent ifs rather than a chain.
    if (object.destroyed()) continue;
    if (kinds & kItem)
      if (const auto* item = object.GetComponent<game::ClotheData>()) items_.push_back(item);
    if (kinds & kBox)
      if (const auto* box = object.GetComponent<game::ClothSpawner>())
        for (const auto& item : box->SpawnedItems) claim(item.get(), ItemPlace::Box, &object);
    if (kinds & kTruck)
      if (const auto* truck = object.GetComponent<game::TruckDelivery>())
        for (const auto& box : truck->boxes)
          if (box) truckBoxes_.push_back(box.get());
    // Goods on the way are counted from their cards and make no claims, so they go straight into
    // the report.
    if (kinds & kDeliveries)
      if (const auto* deliveries = object.GetComponent<game::DeliveryManager>())
        for (const auto& card : deliveries->deliveries)
          if (card) report_.itemsByPlace[static_cast<int>(ItemPlace::OnTheWay)] += ItemsOf(*card);
    // The same component carries the player's stack and a worker's; a WorkerAI on the object or
    // above it tells them apart.
    if (kinds & kStack)
      if (const auto* stack = object.GetComponent<game::StackHandler>())
        for (const game::ClotheData* item : stack->GetStackAsList())
          claim(item, object.GetComponentInParent<game::WorkerAI>() ? ItemPlace::Worker : ItemPlace::Stack);
    if (kinds & kRack)
      if (const auto* rack = object.GetComponent<game::HangerContainer>())
        for (const game::ClotheData* item : rack->GetItemsAsList()) claim(item, ItemPlace::Rack);
    if (kinds & kPile)
      if (const auto* pile = object.GetComponent<game::StockItemStack>())
        for (const auto& item : pile->_stack) claim(item.get(), ItemPlace::StockBox);
    if (kinds & kCustomer)
      if (const auto* customer = object.GetComponent<game::CustomerAI>()) {
        const ItemPlace place = LaidOnTheCounter(*customer) ? ItemPlace::Counter : ItemPlace::Customer;
        for (const auto& item : customer->shoppedProducts) claim(item.get(), place);
      }
    if (kinds & kStates)
      if (const auto* states = object.GetComponent<game::CustomerStateManager>())
        if (states->currentState && states->currentState->CountsAsInside()) ++customersInside;
    if (kinds & kWorker)
      if (auto* worker = object.GetComponent<game::WorkerStateManager>(); worker && worker->IsStuck())
        report_.failures.push_back(fmt::format("worker \"{}\" has stood in {} for {:.0f} s while work waits",
                                               object.name, worker->currentState->Name(),
                                               worker->StateSeconds()));
    if (kinds & kCounter)
      if (const auto* counter = object.GetComponent<game::CheckoutItem>()) {
        // A scanned item flies into the bag and is gone when it lands.
        if (counter->bagPoint) {
          const engine::Transform& bag = counter->bagPoint->transform();
          // Children of the bag point that are not items give null, which claim skips.
          for (int i = 0; i < bag.childCount(); ++i)
            claim(bag.GetChild(i)->gameObject().GetComponent<game::ClotheData>(), ItemPlace::Bag);
        }
        const auto queueing = static_cast<int>(counter->waitingCustomers.size());
        // Both numbers must move together: 3 places handed out with 2 customers queueing is a
        // failure.
        if (counter->cusStandPointsCount != queueing)
          report_.failures.push_back(
              fmt::format("the counter has handed out {} queue places but {} customers queue",
                          counter->cusStandPointsCount, queueing));
      }
  }
  if (game::DB::CustomersInShop != customersInside)
    report_.failures.push_back(fmt::format("customers in the shop is {} but {} customers are inside",
                                           game::DB::CustomersInShop, customersInside));
}

// A box's items are on the truck while the box (its spawner is a part of it) is loaded on it.
void InvariantChecker::MoveTruckBoxClaims() {
  // Runs after the whole scene has been collected, so it does not matter whether a truck or its
  // boxes were visited first.
  if (truckBoxes_.empty()) return;
  for (Claim& claim : claims_) {
    if (claim.place != ItemPlace::Box) continue;
    const engine::Transform& spawner = claim.holder->transform();
    for (const engine::GameObject* box : truckBoxes_)
      if (claim.holder == box || spawner.IsChildOf(box->transform())) {
        claim.place = ItemPlace::Truck;
        break;
      }
  }
}

// Matches the two lists in one pass, both sorted by item. With items A, B, C and claims A rack, C
// stack, C rack, A counts on the rack, B on the floor, and C on the stack with a failure for its
// two places.
void InvariantChecker::SortItemsByPlace() {
  // std::less orders unrelated pointers consistently, which a plain < does not promise.
  const std::less<const game::ClotheData*> before;
  std::sort(items_.begin(), items_.end(), before);
  // By item, then by place, so that the place named first is the same in every run.
  std::sort(claims_.begin(), claims_.end(), [&](const Claim& a, const Claim& b) {
    return a.item != b.item ? before(a.item, b.item) : a.place < b.place;
  });
  // Only moves forward, which works because both lists share the same order.
  size_t c = 0;
  for (const game::ClotheData* item : items_) {
    while (c < claims_.size() && before(claims_[c].item, item)) ++c;  // held, but being destroyed
    const size_t first = c;
    while (c < claims_.size() && claims_[c].item == item) ++c;
    const size_t places = c - first;
    // An unclaimed item counts as lying on the floor, but one that is also inactive cannot be seen
    // there and is reported as lost.
    if (places == 0) {
      ++report_.itemsByPlace[static_cast<int>(ItemPlace::Floor)];
      if (!item->gameObject().activeInHierarchy())
        report_.failures.push_back(
            fmt::format("item \"{}\" is hidden and nothing holds it", item->gameObject().name));
      continue;
    }
    // An item held twice is still counted once, under its lowest place, so duplicates do not
    // inflate the totals.
    ++report_.itemsByPlace[static_cast<int>(claims_[first].place)];
    if (places > 1)
      report_.failures.push_back(fmt::format("item \"{}\" is held by {} places at once ({}, {}, ...)",
                                             item->gameObject().name, places, NameOf(claims_[first].place),
                                             NameOf(claims_[first + 1].place)));
  }
}

// The report is reset first because collecting already writes to it, and truck claims are moved
// before sorting because the place is part of the sort key. The returned reference is to a member
// that the next call overwrites.
const InvariantReport& InvariantChecker::Check(const engine::World& world) {
  report_.itemsByPlace.fill(0);
  report_.failures.clear();
  CollectItemsAndClaims(world);
  MoveTruckBoxClaims();
  SortItemsByPlace();
  // The finite test is needed for NaN, since NaN < 0 is false.
  if (const float cash = game::DB::Cash(); !std::isfinite(cash) || cash < 0)
    report_.failures.push_back(fmt::format("cash is not a finite amount of 0 or more: {:.2f}", cash));
  if (game::DB::Energy() < 0)
    report_.failures.push_back(fmt::format("energy is negative: {}", game::DB::Energy()));
  return report_;
}

// Returns a copy, as the report belongs to a checker that is gone after this line.
InvariantReport CheckInvariants(const engine::World& world) { return InvariantChecker().Check(world); }

void InvariantWatch::Watch(const engine::World& world, std::ostream& out) {
  // Ends an earlier watch first, so that its sink is not saved as the previous one and made to
  // call itself. The world and the stream are kept as pointers and must outlive the watch.
  Stop();
  world_ = &world;
  out_ = &out;
  ledger_.Begin();
  previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
    // Lines are passed on first, so watching does not swallow the log.
    if (previousSink_)
      previousSink_(level, line);
    else
      engine::Log::Print(level, line);
    if (level == engine::LogLevel::Error) Fail(fmt::format("an error was logged: {}", line));
  });
}

void InvariantWatch::Stop() {
  // world_ doubles as the mark of a running watch; a second Stop must not put back a sink that has
  // already been moved out.
  if (!world_) return;
  world_ = nullptr;
  engine::Log::SetSink(std::move(previousSink_));
}

void InvariantWatch::FrameEnd() {
  if (!world_) return;
  watchFailures_.clear();
  // With walkEvery 3 the scene is walked on frames 0, 3, 6 and so on; the max keeps 0 or a
  // negative value from breaking the modulo. The ledger and overnight checks below run on every
  // watched frame.
  if (world_->clock().frameCount % static_cast<std::uint64_t>(std::max(walkEvery, 1)) == 0) {
    for (const std::string& failure : checker_.Check(*world_).failures) Fail(failure);
    // Must follow checker_.Check, which has just refreshed the scene index used here.
    queue_.Check(*world_, checker_.scene(), watchFailures_);
  }
  ledger_.Check(watchFailures_);
  overnight_.Check(*world_, watchFailures_);
  for (const std::string& failure : watchFailures_) Fail(failure);
}

void InvariantWatch::SceneLoading() {
  if (world_) overnight_.SceneLoading(*world_);
}

void InvariantWatch::Fail(std::string_view failure) {
  // Every failure is counted, but only the first kMaxPrinted are written out.
  if (failures++ < kMaxPrinted)
    *out_ << where << ": INVARIANT at frame " << world_->clock().frameCount << ": " << failure << "\n";
}

}  // namespace sim
