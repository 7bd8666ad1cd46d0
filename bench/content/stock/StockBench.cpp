// What stock costs in play: a delivered unit becoming a full box (ten items copied from their
// template), and a rack filled and emptied again through its own operations.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/ContentOnce.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "game/core/EventsManager.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/Storage.h"

namespace {

using game::ClotheDataType;

// A loaded shop with the first day's grant already delivered.
class Shop {
 public:
  Shop() : previous_(engine::SetPrefs(std::make_unique<engine::MemoryPrefsStore>())) {
    bench_support::RegisterContentOnce();
    world_.LoadScene("Gameplay");
    for (int i = 0; i < 5; ++i) world_.Step(1.0f / 60);
    spawner = game::EventsManager::DOFireGetItemSpawner();
  }
  ~Shop() { engine::SetPrefs(std::move(previous_)); }
  engine::World& world() { return world_; }
  game::ItemSpawner* spawner = nullptr;

 private:
  std::unique_ptr<engine::PrefsStore> previous_;
  engine::World world_;
};

void BM_DeliveredUnitToFullBox(benchmark::State& state) {
  Shop shop;
  for (auto _ : state) {
    shop.spawner->SpawnItem(ClotheDataType::MensShirt1);
    shop.spawner->DestroyBox(shop.spawner->SpawnedBoxes.back().get());
    shop.world().Step(1.0f / 60);  // the box and its items go at the frame's end
  }
}
BENCHMARK(BM_DeliveredUnitToFullBox)->Unit(benchmark::kMicrosecond);

void BM_RackFillAndEmpty(benchmark::State& state) {
  Shop shop;
  game::HangerContainer& rack = *(*game::EventsManager::DoFireGetAllStorages())[0]->HangerContainers[0];
  std::vector<game::ClotheData*> items;
  const auto* tmpl = shop.spawner->GetProduct(ClotheDataType::MensShirt1);
  for (size_t i = 0; i < rack.Points.size(); ++i)
    items.push_back(engine::Instantiate(tmpl)->GetComponent<game::ClotheData>());
  for (auto _ : state) {
    for (game::ClotheData* item : items) rack.SpawnToRack(*item, true, {1, 1, 1});
    while (game::ClotheData* top = rack.TryGetClothe()) {
      rack.RemoveFromStorage(*top);
      top->transform().SetParent(nullptr);
    }
    game::EventsManager::DoFireSetPriceLabelsActiveState();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(items.size()));
}
BENCHMARK(BM_RackFillAndEmpty)->Unit(benchmark::kMicrosecond);

}  // namespace
