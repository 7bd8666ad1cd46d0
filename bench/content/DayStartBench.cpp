// What a new day costs: the gameplay scene is loaded again at the end of every day, which builds
// the shop, its canvases and managers and bakes the navigation mesh.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/ContentOnce.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace {

void BM_GameplaySceneLoad(benchmark::State& state) {
  bench_support::RegisterContentOnce();
  auto previous = engine::SetPrefs(std::make_unique<engine::MemoryPrefsStore>());
  engine::World world;
  for (auto _ : state) {
    world.LoadScene("Gameplay");
    world.Step(1.0f / 60);  // the load
    world.Step(1.0f / 60);  // the start: every template is built
    world.System<engine::NavigationSystem>().Flush();
  }
  state.counters["objects"] = static_cast<double>(world.objectCount());
  engine::SetPrefs(std::move(previous));
}
BENCHMARK(BM_GameplaySceneLoad)->Unit(benchmark::kMillisecond);

// A frame of the idle shop: nothing of the scene data should cost anything per frame.
void BM_IdleShopFrame(benchmark::State& state) {
  bench_support::RegisterContentOnce();
  auto previous = engine::SetPrefs(std::make_unique<engine::MemoryPrefsStore>());
  engine::World world;
  world.LoadScene("Gameplay");
  for (int i = 0; i < 5; ++i) world.Step(1.0f / 60);
  for (auto _ : state) world.Step(1.0f / 60);
  engine::SetPrefs(std::move(previous));
}
BENCHMARK(BM_IdleShopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
