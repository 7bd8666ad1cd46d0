/*
 * Times World::Step under two loads: components that tick among idle ones, and 500 coroutines that
 * mostly wait.
 */
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

using namespace engine;

namespace {

struct Spinner : Component {
  float angle = 0;
  void Update() override { angle += 1; }
};
struct Idle : Component {};

// One frame of a scene with n ticking components and 4n idle ones.
void BM_WorldFrame(benchmark::State& state) {
  World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    GameObject* o = world.CreateObject("o");
    o->AddComponent<Spinner>();
    for (int k = 0; k < 4; ++k) world.CreateObject("idle", &o->transform())->AddComponent<Idle>();
  }
  // One step before timing keeps first-frame work for the new objects out of the result.
  world.Step(1.0f / 60);
  for (auto _ : state) world.Step(1.0f / 60);
  // Only the n ticking components count as items, though 5n components exist.
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_WorldFrame)->Arg(100)->Arg(1000);

struct Waiter : Component {
  Routine Loop() {
    // All waiters start together, so they come due together, about every 30 steps of 1/60 s.
    for (;;) co_await WaitForSeconds{0.5f};
  }
};

void BM_RoutinesResumed(benchmark::State& state) {
  World world;
  for (int i = 0; i < 500; ++i) {
    auto* w = world.CreateObject("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->Loop());
  }
  for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(BM_RoutinesResumed);

}  // namespace
