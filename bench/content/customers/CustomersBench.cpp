// What the customers cost: a frame of the open shop with all the day's customers on the street
// and in the shop, walking, shopping and queuing, against the idle shop's frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/ContentOnce.h"
#include "content/stock/StockTemplates.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomersManager.h"
#include "game/premises/OpClShopItem.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/Storage.h"

namespace {

using game::ClotheDataType;

// A rack of shirts by the entrance, kept full.
void StockARack(engine::World& world, game::CustomersManager& manager) {
  engine::GameObject* object = engine::Instantiate(
      engine::Resources::Load(content::FurnitureTemplatePath(ClotheDataType::ClothesRack1)), {2, 0, 8}, {},
      manager.GetStrgContainer());
  auto* stand = object->GetComponent<game::Storage>();
  for (const auto& rack : stand->HangerContainers)
    while (!rack->IsRackFull())
      rack->SpawnToRack(*engine::Instantiate(engine::Resources::Load(
                                                 content::ProductTemplatePath(ClotheDataType::MensShirt1)))
                             ->GetComponent<game::ClotheData>(),
                        true, {1, 1, 1});
  game::EventsManager::DoFireOnUpdateStorages();
  world.Step(1.0f / 60);
}

void BM_BusyShopFrame(benchmark::State& state) {
  bench_support::RegisterContentOnce();
  auto previous = engine::SetPrefs(std::make_unique<engine::MemoryPrefsStore>());
  {
    engine::World world;
    world.LoadScene("Gameplay");
    for (int i = 0; i < 5; ++i) world.Step(1.0f / 60);
    game::DB::SetStoreLevel(1);
    game::DB::PurchaseLicense(0);
    auto* manager = world.FindObjectOfType<game::CustomersManager>();
    game::OpClShopItem* sign = game::EventsManager::DoFireGetOpClShopItem();
    if (!manager || !sign) {
      state.SkipWithError("the shop has no customers manager or sign");
      engine::SetPrefs(std::move(previous));
      return;
    }
    StockARack(world, *manager);
    sign->Interact();
    // Every customer is out and some are inside.
    for (int i = 0; i < 90 * 60; ++i) world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    state.counters["customers"] = static_cast<double>(manager->ai.size());
    state.counters["inside"] = game::DB::CustomersInShop;
  }
  engine::SetPrefs(std::move(previous));
}
BENCHMARK(BM_BusyShopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
