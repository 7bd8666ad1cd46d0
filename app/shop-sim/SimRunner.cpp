#include "app/shop-sim/SimRunner.h"

#include <chrono>
#include <iostream>

#include "app/shop-sim/Autoplayer.h"
#include "app/shop-sim/Invariants.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "app/shop-sim/SimSession.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/ui/UiDriver.h"
#include "game/core/GameplayCanvasManager.h"

namespace sim {

namespace {

constexpr int kLoadFrames = 3;  // a scene load is carried out at the end of a frame

// The bot plays the day.
void Autoplay(engine::World& world, const SimOptions& options, SimReport& report) {
  engine::UiDriver driver(world, options.frameStep);
  driver.Step(3);  // the scene builds, starts, and starts what it created
  ScriptPlayer player(world, driver, options.frameStep);
  Autoplayer bot(world, driver, player, options.frameStep);
  bot.Play(options.secondsPerDay);
  const AutoplayStats& stats = bot.stats();
  report.boxesEmptied += stats.boxesEmptied;
  report.itemsRacked += stats.itemsRacked;
  report.shopOpened = report.shopOpened || stats.shopOpened;
  report.itemsScanned += stats.itemsScanned;
  report.wrongAmountsRefused += stats.wrongAmountsRefused;
  report.credited += stats.credited;
  report.failedActions += stats.failedActions;
}

// Ends the day as the game does, saving the shop, and steps until the next day's scene has
// loaded. False when there is no gameplay scene to end.
bool EndTheDay(engine::World& world, float frameStep) {
  const engine::Handle<game::GameplayCanvasManager> canvas(
      world.FindObjectOfType<game::GameplayCanvasManager>());
  if (!canvas) return false;
  canvas->EndDay();
  const int frames = static_cast<int>(game::GameplayCanvasManager::kReloadDelay / frameStep) + kLoadFrames;
  for (int frame = 0; frame < frames && canvas; ++frame) world.Step(frameStep);
  return !canvas;
}

}  // namespace

std::optional<SimReport> RunDays(const SimOptions& options, std::string& error) {
  auto wallStart = std::chrono::steady_clock::now();
  SimReport report;
  {
    SimSession session;
    if (!session.Open(options, error)) return std::nullopt;
    engine::World& world = session.world();
    report.seed = options.seed;
    report.CaptureStart();
    InvariantWatch& watch = world.System<InvariantWatch>();
    if (options.check) {
      watch.world = &world;
      watch.out = &std::cerr;
      watch.where = options.autoplay ? "autoplay" : "idle";
    }
    const int framesPerDay = static_cast<int>(options.secondsPerDay / options.frameStep + 0.5f);
    for (int day = 0; day < options.days; ++day) {
      const bool nextDayLoaded = day > 0 && EndTheDay(world, options.frameStep);
      if (day > 0 && !nextDayLoaded)
        engine::Log::Warning("shop-sim: day {} did not end as the game ends it; the next is loaded afresh",
                             day);
      if (!nextDayLoaded) world.LoadScene(content::kGameplayScene);
      if (options.autoplay) {
        Autoplay(world, options, report);
      } else {
        for (int frame = 0; frame < framesPerDay; ++frame) world.Step(options.frameStep);
      }
      report.days = day + 1;
    }
    report.CaptureEnd(world, session.customers());
    report.invariantFailures = watch.failures;
    watch.world = nullptr;
  }
  report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return report;
}

}  // namespace sim
