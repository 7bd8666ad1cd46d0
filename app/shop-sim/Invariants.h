#pragma once
// Checks of what must always hold in a running shop; on in tests and with --check.
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/shop-sim/Inventory.h"
#include "app/shop-sim/LedgerCheck.h"
#include "app/shop-sim/QueueWatch.h"
#include "app/shop-sim/SceneIndex.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {
class ClotheData;
}

namespace sim {

// Where a product item is. An item that nothing holds lies on the floor; a restocker's carried
// pile is the worker's. Items in a box still on the truck are on the truck; those of a delivery
// still on its way are counted, not objects.
enum class ItemPlace { Box, Truck, OnTheWay, Stack, Rack, StockBox, Floor, Customer, Counter, Bag, Worker };
inline constexpr int kItemPlaces = 11;
// "box", "truck", "onTheWay", "stack", "rack", "stockBox", "floor", "customer", "counter", "bag",
// "worker".
std::string_view NameOf(ItemPlace place);

struct InvariantReport {
  std::array<int, kItemPlaces> itemsByPlace{};  // product items counted by the place that holds them
  std::vector<std::string> failures;
  int ItemsIn(ItemPlace place) const { return itemsByPlace[static_cast<int>(place)]; }
};

// Runs the checks over a world. Its buffers are kept from one check to the next, so a check of
// a shop without faults allocates nothing once the buffers have grown.
class InvariantChecker {
 public:
  const InvariantReport& Check(const engine::World& world);
  // The objects of the last check's world that the checks read.
  const SceneIndex& scene() const { return scene_; }

 private:
  struct Claim {
    const game::ClotheData* item;
    ItemPlace place;
    const engine::GameObject* holder;  // the box, for those on the truck
  };
  void CollectItemsAndClaims(const engine::World& world);
  void MoveTruckBoxClaims();
  void SortItemsByPlace();

  SceneIndex scene_;
  std::vector<const game::ClotheData*> items_;
  std::vector<Claim> claims_;
  std::vector<const engine::GameObject*> truckBoxes_;
  InvariantReport report_;
};

// A one-off check.
InvariantReport CheckInvariants(const engine::World& world);

// Checks the invariants at the end of every frame while it watches a world (the queue's over
// time too, the balances against their books, and each morning against the evening before), and prints the first failures with the frame and what was running. An error logged
// while it watches is a failure too: a checked run must log none.
class InvariantWatch : public engine::WorldSystem {
 public:
  static constexpr int kMaxPrinted = 20;
  std::string where;  // "file:line" of the running command
  int failures = 0;
  // Frames from one walk of the whole scene (the items, the shop's counts, the queue) to the
  // next. The walks are most of a checked frame's cost; a persisting fault is still caught by a
  // sparser walk, one that lasts fewer frames may not be. The books and the night are checked
  // every frame.
  int walkEvery = 1;

  ~InvariantWatch() override { Stop(); }
  void Watch(const engine::World& world, std::ostream& out);
  void Stop();
  void FrameEnd() override;
  void SceneLoading() override;
  // A script wrote the stored balances past the game: their books start again from them.
  void RestartBooks() { ledger_.Begin(); }
  // An evening was taken and its morning is still loading.
  bool AwaitingMorning() const { return world_ && overnight_.AwaitingMorning(); }
  int NightsChecked() const { return overnight_.nightsChecked; }

 private:
  void Fail(std::string_view failure);

  const engine::World* world_ = nullptr;  // null: not watching
  std::ostream* out_ = nullptr;
  engine::Log::Sink previousSink_;
  InvariantChecker checker_;
  QueueWatch queue_;
  LedgerCheck ledger_;
  OvernightCheck overnight_;
  std::vector<std::string> watchFailures_;  // of the checks over time, this frame
};

}  // namespace sim
