#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/prefs/MemoryPrefsStore.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"

namespace {

using game::ClotheDataType;
using game::DB;
using game::EventsManager;

struct Listener {
  float total = 0;
  void Heard(float v) { total += v; }
};

void BM_RaiseEventTenHandlers(benchmark::State& state) {
  std::vector<Listener> listeners(10);
  for (Listener& l : listeners) EventsManager::OnProductScanned.Add(&l, &Listener::Heard);
  for (auto _ : state) EventsManager::DOFireOnProductScanned(1.5f);
  for (Listener& l : listeners) {
    benchmark::DoNotOptimize(l.total);
    EventsManager::OnProductScanned.Remove(&l, &Listener::Heard);
  }
}
BENCHMARK(BM_RaiseEventTenHandlers);

struct Answerer {
  bool dirty = true;
  bool AnyDirt() const { return dirty; }
};

void BM_Query(benchmark::State& state) {
  Answerer answerer;
  EventsManager::IsThereAnyTrashDirt.Add(&answerer, &Answerer::AnyDirt);
  for (auto _ : state) benchmark::DoNotOptimize(EventsManager::DOFireIsThereTrashDirt());
  EventsManager::IsThereAnyTrashDirt.Remove(&answerer, &Answerer::AnyDirt);
}
BENCHMARK(BM_Query);

// The game state through the installed preference store, with the keys already present.
class GameState : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    previous_ = engine::SetPrefs(std::make_unique<engine::MemoryPrefsStore>());
    DB::SetCash(100);
    DB::SetSellingPrice(ClotheDataType::Dress3, 4.5f);
  }
  void TearDown(const benchmark::State&) override { engine::SetPrefs(std::move(previous_)); }

 private:
  std::unique_ptr<engine::PrefsStore> previous_;
};

BENCHMARK_F(GameState, GetCash)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DB::Cash());
}
BENCHMARK_F(GameState, SetCash)(benchmark::State& state) {
  float cash = 0;
  for (auto _ : state) DB::SetCash(cash += 1);
}
BENCHMARK_F(GameState, GetSellingPrice)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DB::GetSellingPrice(ClotheDataType::Dress3));
}
BENCHMARK_F(GameState, SetSellingPrice)(benchmark::State& state) {
  float price = 0;
  for (auto _ : state) DB::SetSellingPrice(ClotheDataType::Dress3, price += 0.01f);
}

}  // namespace
