// What saving costs in a full shop (60 stands, 1000 items on their racks and in boxes): the
// whole save at the day's end or after a sale (the records written into the store, then the
// frame's commit to the SQLite file), and the next morning's reload of that shop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "bench/support/ContentOnce.h"
#include "engine/core/World.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/core/EventsManager.h"
#include "game/saving/SavingSystem.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/Storage.h"

namespace {

using game::ClotheDataType;

constexpr int kStands = 60;
constexpr int kItems = 1000;
constexpr float kFrame = 1.0f / 60;

// The game's own store in a fresh folder, for as long as the benchmark runs.
class BenchStore {
 public:
  BenchStore() : folder_(std::filesystem::temp_directory_path() / "shop-save-bench") {
    std::filesystem::remove_all(folder_);
    previous_ = engine::SetPrefs(engine::SqlitePrefsStore::Open(folder_));
  }
  ~BenchStore() {
    engine::SetPrefs(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::PrefsStore> previous_;
};

bool AllLoaded(const engine::World& world) {
  const auto savers = world.FindObjectsOfType<game::SavingSystem>();
  return !savers.empty() && std::all_of(savers.begin(), savers.end(), [](auto* s) { return s->IsLoaded(); });
}

// A scene load happens at the end of a frame and its objects start in the next.
void StepUntilLoaded(engine::World& world) {
  world.Step(kFrame);
  world.Step(kFrame);
  for (int frame = 0; frame < 6000 && !AllLoaded(world); ++frame) world.Step(kFrame);
}

// Racks filled to their last point, stand after stand, then boxes for the items left over.
int FillTheShop(engine::World& world) {
  game::ItemSpawner& spawner = *game::EventsManager::DOFireGetItemSpawner();
  constexpr ClotheDataType kTypes[] = {ClotheDataType::ClothesRack1, ClotheDataType::ClothesRack3,
                                       ClotheDataType::FoldingRack, ClotheDataType::ShoeStall};
  for (int n = 1; n < kStands; ++n)
    spawner.SpawnFurnitureInShop(kTypes[n % 4], {-40.0f + 1.5f * (n % 10), 0, -14.0f + 2.5f * (n / 10)}, {});
  int items = 0, next = 0;
  for (game::Storage* stand : spawner.storageParent->GetComponentsInChildren<game::Storage>()) {
    const bool shoes = stand->storageType == game::StorageType::ShoeStand;
    for (size_t rack = 0; rack < stand->HangerContainers.size() && items < kItems; ++rack) {
      const int count = std::min(static_cast<int>(stand->HangerContainers[rack]->Points.size()), kItems - items);
      stand->LoadData(static_cast<int>(rack), static_cast<ClotheDataType>(shoes ? 85 + next % 30 : 1 + next % 66), count,
                      {1, 1, 1});
      ++next;
      items += count;
    }
  }
  for (int box = 0; items < kItems; ++box) {
    spawner.LoadItemBox(static_cast<ClotheDataType>(1 + box % 66), {-8.0f + 0.6f * (box % 20), 0.3f, 2.0f + 0.6f * (box / 20)},
                        std::min(8, kItems - items));
    items += std::min(8, kItems - items);
  }
  world.Step(kFrame);
  return items;
}

void BM_SaveAFullShop(benchmark::State& state) {
  bench_support::RegisterContentOnce();
  BenchStore store;
  engine::World world;
  world.LoadScene("Gameplay");
  StepUntilLoaded(world);
  state.counters["items"] = FillTheShop(world);
  const bool commit = state.range(0) != 0;
  for (auto _ : state) {
    game::EventsManager::DOFireOnSaveGame();
    if (commit) engine::Prefs().Commit();
  }
}
// 0: the records written into the store, as a sale's rewrite costs in its frame; 1: with the
// frame's commit to disk.
BENCHMARK(BM_SaveAFullShop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReloadAFullShop(benchmark::State& state) {
  bench_support::RegisterContentOnce();
  BenchStore store;
  engine::World world;
  world.LoadScene("Gameplay");
  StepUntilLoaded(world);
  FillTheShop(world);
  game::EventsManager::DOFireOnSaveGame();
  engine::Prefs().Flush();
  for (auto _ : state) {
    world.LoadScene("Gameplay");
    StepUntilLoaded(world);
  }
  state.counters["stands"] =
      static_cast<double>(game::EventsManager::DOFireGetItemSpawner()->storageParent->transform().childCount());
}
// The frames from the scene load until every saver has loaded its records (their staggered
// waits are game time, stepped here as fast as the frames go).
BENCHMARK(BM_ReloadAFullShop)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
