#include "app/shop-sim/SimBench.h"

#include <algorithm>
#include <chrono>

#include "app/shop-sim/SimSession.h"
#include "app/shop-sim/Stagings.h"
#include "content/customers/CustomerTemplates.h"
#include "content/layout/ShopLayout.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Resources.h"
#include "game/core/DB.h"
#include "game/core/GameplayManager.h"
#include "game/core/events/PremisesEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomersManager.h"
#include "game/premises/OpClShopItem.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/Storage.h"

namespace sim {

namespace {

using Clock = std::chrono::steady_clock;
using game::ClotheDataType;

struct BusySize {
  const char* scenario;
  int factor;
};
constexpr BusySize kBusySizes[] = {{"busy", 1}, {"double", 2}, {"tenfold", 10}};
constexpr int kBusyInside = 6;            // the most the entrance lets in at once
constexpr float kMaxWarmUpSeconds = 600;  // simulated; a shop that never fills is measured as it is
constexpr int kStaffedBoxes = 4;            // a delivery keeps the restocker busy while measured
constexpr float kStaffWarmUpSeconds = 15;   // the cashier reaches the till, the restocker its first batch

// The busy shop's stands besides the new game's rack, in world coordinates on the sales floor:
// clear of the counter's queue, the entrance and each other's stand points.
struct StandPlace {
  ClotheDataType type;
  engine::Vec3 position;
  float yaw;  // degrees; 180 turns the stand's front toward the street
};
constexpr StandPlace kBusyStands[] = {
    {ClotheDataType::ClothesRack3, {3, 0, 7}, 180},       {ClotheDataType::FoldingRack, {0.5f, 0, 11}, 0},
    {ClotheDataType::ClothesRack4, {-2, 0, 15.3f}, 180},  {ClotheDataType::ShoeStall, {3, 0, 15.3f}, 180},
    {ClotheDataType::SmallHangingRack, {6.5f, 0, 11}, 0},
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The street's extra customers of a larger population: templates past the last look, each
// built as the look it repeats; removed again when the scenario ends.
class ExtraCustomerTemplates {
 public:
  explicit ExtraCustomerTemplates(int factor) {
    for (int n = content::kCustomerCount + 1; n <= content::kCustomerCount * factor; ++n) {
      const engine::Template* look = engine::Resources::Load(Path((n - 1) % content::kCustomerCount + 1));
      if (!look) continue;
      engine::Resources::Register(Path(n), look->build);
      paths_.push_back(Path(n));
    }
  }
  ExtraCustomerTemplates(const ExtraCustomerTemplates&) = delete;
  ExtraCustomerTemplates& operator=(const ExtraCustomerTemplates&) = delete;
  ~ExtraCustomerTemplates() {
    for (const auto& path : paths_) engine::Resources::Unregister(path);
  }

 private:
  static std::string Path(int n) { return std::string(content::kCustomerPathStem) + " " + std::to_string(n); }
  std::vector<std::string> paths_;
};

// Every rack filled with one product of the catalogue, garments or shoes as the stand takes,
// the types taken in turn so that the shop offers a spread of them.
void StockEveryStand(const game::ItemSpawner& spawner,
                     const std::vector<engine::Handle<game::Storage>>& stands) {
  std::vector<ClotheDataType> garments, shoes;
  for (const game::ProductTemplate& product : spawner.AllItemData.products)
    (product.data.IsShoes() ? shoes : garments).push_back(product.data.ClotheDataType);
  size_t nextGarment = 0, nextShoes = 0;
  for (const auto& stand : stands) {
    if (!stand) continue;
    const bool shoeStand = stand->storageType == game::StorageType::ShoeStand;
    const auto& types = shoeStand ? shoes : garments;
    size_t& next = shoeStand ? nextShoes : nextGarment;
    for (size_t i = 0; i < stand->HangerContainers.size(); ++i) {
      const game::HangerContainer* rack = stand->HangerContainers[i].get();
      if (!rack || rack->mannequin || types.empty() || !rack->IsRackEmpty()) continue;
      stand->LoadData(static_cast<int>(i), types[next++ % types.size()],
                      static_cast<int>(rack->Points.size()), engine::Vec3::One());
    }
  }
}

}  // namespace

// The busy shop as the game builds it: stands from the furniture catalogue, stocked through
// their racks, the shop opened at its sign, and customers spawned by the customers manager.
// The extra stands of a factor share the busy shop's places, so the floor customers walk stays
// the same.
bool SetUpBusyShop(engine::World& world, float step, int factor, std::string& error) {
  game::DB::SetTutorialStep(game::GameplayManager::kLastTutorialStep + 1);  // a shop past its first days
  world.LoadScene(content::kGameplayScene);
  world.Step(step);  // builds the scene
  world.Step(step);  // the gameplay manager starts and makes the shop; the shop has not started yet
  auto* customers = world.FindObjectOfType<game::CustomersManager>(true);
  if (!customers) {
    error = "the gameplay scene has no customers manager";
    return false;
  }
  customers->spawnLimit *= factor;
  // The same spawning time for the whole population: tenfold customers walk the street at
  // tenfold density.
  customers->spawnDelayRange = customers->spawnDelayRange * (1.0f / static_cast<float>(factor));
  world.Step(step);  // the shop starts

  game::ItemSpawner* spawner = game::EventsManager::DOFireGetItemSpawner();
  game::OpClShopItem* sign = game::EventsManager::DoFireGetOpClShopItem();
  if (!spawner || !sign) {
    error = "the gameplay scene has no item spawner or no open/closed sign";
    return false;
  }
  const engine::Vec3 container = content::Shop().storageContainer.position;
  for (int copy = 0; copy < factor; ++copy) {
    if (copy > 0)
      spawner->SpawnFurnitureInShop(ClotheDataType::ClothesRack1, content::Shop().firstRack.position,
                                    content::Shop().firstRack.euler);
    for (const StandPlace& place : kBusyStands)
      spawner->SpawnFurnitureInShop(place.type, place.position - container, {0, place.yaw, 0});
  }
  StockEveryStand(*spawner, customers->storages);

  // The street fills before the shop opens, so that every scenario is measured as its shop
  // fills: the newest customers shopping, the first ones on their way to the till.
  int warmUpFrames = static_cast<int>(kMaxWarmUpSeconds / step);
  for (; warmUpFrames > 0 && static_cast<int>(customers->ai.size()) < customers->spawnLimit; --warmUpFrames)
    world.Step(step);
  if (!sign->isShopOpen) sign->Interact();
  for (; warmUpFrames > 0 && game::DB::CustomersInShop < kBusyInside; --warmUpFrames) world.Step(step);
  return true;
}

namespace {

BenchLine Measure(std::string scenario, engine::World& world, float step, int frames) {
  BenchLine line;
  line.scenario = std::move(scenario);
  line.frames = frames;
  if (auto* customers = world.FindObjectOfType<game::CustomersManager>()) {
    line.customers = static_cast<int>(customers->ai.size());
    for (const auto& customer : customers->ai)
      if (customer && customer->isInLine) ++line.customersQueueing;
    for (const auto& stand : customers->storages) {
      if (!stand) continue;
      ++line.stands;
      line.itemsOnStands += stand->GetItemsCountInShelf();
    }
  }
  line.customersInside = game::DB::CustomersInShop;

  std::vector<double> times;
  times.reserve(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    auto start = Clock::now();
    world.Step(step);
    times.push_back(Ms(Clock::now() - start));
  }
  std::sort(times.begin(), times.end());
  if (!times.empty()) {
    line.medianMs = times[times.size() / 2];
    line.p99Ms = times[std::min(times.size() - 1, times.size() * 99 / 100)];
  }
  return line;
}

}  // namespace

bool RunBench(const SimOptions& options, BenchResult& result, std::string& error) {
  SimSession session;
  if (!session.Open(options, error)) return false;
  engine::World& world = session.world();
  const float step = options.frameStep;
  const int frames = std::max(1, options.benchFrames);

  auto start = Clock::now();
  world.LoadScene(content::kGameplayScene);
  world.Step(step);  // builds the scene
  world.Step(step);  // starts what it created
  result.sceneStartMs = Ms(Clock::now() - start);
  world.Step(step);
  result.lines.push_back(Measure("idle", world, step, frames));

  // Three sizes of the busy shop, so that the growth of the cost can be read.
  for (const auto& [scenario, factor] : kBusySizes) {
    ExtraCustomerTemplates extra(factor);
    if (!SetUpBusyShop(world, step, factor, error)) return false;
    result.lines.push_back(Measure(scenario, world, step, frames));
  }
  // The busy shop with a cashier at the till and a restocker shelving a delivery.
  if (!SetUpBusyShop(world, step, 1, error) || !StageWorkers(world, kStaffedBoxes, error)) return false;
  for (int warmUp = static_cast<int>(kStaffWarmUpSeconds / step); warmUp > 0; --warmUp) world.Step(step);
  result.lines.push_back(Measure("busy+workers", world, step, frames));
  return true;
}

}  // namespace sim
