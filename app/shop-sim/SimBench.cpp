#include "app/shop-sim/SimBench.h"

#include <algorithm>
#include <chrono>

#include "app/shop-sim/SimSession.h"
#include "content/scenes/Scenes.h"

namespace sim {

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

BenchLine Measure(std::string scenario, engine::World& world, float step, int frames) {
  std::vector<double> times;
  times.reserve(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    auto start = Clock::now();
    world.Step(step);
    times.push_back(Ms(Clock::now() - start));
  }
  std::sort(times.begin(), times.end());
  BenchLine line{std::move(scenario), times[times.size() / 2],
                 times[std::min(times.size() - 1, times.size() * 99 / 100)], frames};
  return line;
}

}  // namespace

bool RunBench(const SimOptions& options, BenchResult& result, std::string& error) {
  SimSession session;
  if (!session.Open(options, error)) return false;
  engine::World& world = session.world();
  auto start = Clock::now();
  world.LoadScene(content::kGameplayScene);
  world.Step(options.frameStep);  // builds the scene
  world.Step(options.frameStep);  // starts what it created
  result.sceneStartMs = Ms(Clock::now() - start);
  world.Step(options.frameStep);
  result.lines.push_back(Measure("idle", world, options.frameStep, 3000));
  return true;
}

}  // namespace sim
