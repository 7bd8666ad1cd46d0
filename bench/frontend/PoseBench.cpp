// What posing the characters costs per drawn frame: a day's crowd of customers walking, each
// body's limbs turned from its animator (no GL involved).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/Content.h"
#include "content/customers/CustomerTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/render/CharacterPose.h"

namespace {

void BM_PoseCustomers(benchmark::State& state) {
  std::string error;
  if (!content::RegisterAll({}, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // The memory store replaces the current one for the run, and the old one is kept to be put back
  // at the end.
  auto previous = engine::SetPrefs(std::make_unique<engine::MemoryPrefsStore>());
  {
    // The inner scope destroys the world before the previous store returns, so the objects live
    // and die with the memory store in place.
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
      // Template numbers start at 1 and wrap after kCustomerCount, so a crowd larger than the set
      // repeats its bodies.
      engine::GameObject* customer = engine::Instantiate(engine::Resources::Load(
          std::string(content::kCustomerPathStem) + " " + std::to_string(i % content::kCustomerCount + 1)));
      customer->transform().SetPosition({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
      customer->GetComponent<engine::Animator>()->SetBool("isWalking", true);
    }
    world.Step(1.0f / 60);
    const engine::RenderScene& scene = engine::RenderScene::Of(world);
    // The world is not stepped here, so only the posing is timed.
    for (auto _ : state) engine::PoseCharacters(scene, 1.0f / 60);
    state.counters["characters"] = static_cast<double>(scene.rigs.items().size());
  }
  engine::SetPrefs(std::move(previous));
}
BENCHMARK(BM_PoseCustomers)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
