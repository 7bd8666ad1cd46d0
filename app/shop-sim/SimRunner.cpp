#include "app/shop-sim/SimRunner.h"

#include <chrono>

#include "app/shop-sim/Autoplayer.h"
#include "app/shop-sim/Invariants.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "app/shop-sim/SimSession.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/ui/UiDriver.h"

namespace sim {

namespace {
constexpr int kMaxLoggedFailures = 20;

void Check(const engine::World& world, SimReport& report) {
  for (const std::string& failure : CheckInvariants(world).failures) {
    if (report.invariantFailures < kMaxLoggedFailures)
      engine::Log::Error("frame {}: {}", world.clock().frameCount, failure);
    ++report.invariantFailures;
  }
}
// The bot plays the day; invariants are checked after each of its actions' frames.
void Autoplay(engine::World& world, const SimOptions& options, SimReport& report) {
  engine::UiDriver driver(world, options.frameStep);
  driver.Step(3);  // the scene builds, starts, and starts what it created
  ScriptPlayer player(world, driver, options.frameStep);
  Autoplayer bot(world, driver, player, options.frameStep);
  bot.Play(options.secondsPerDay);
  if (options.check) Check(world, report);
  const AutoplayStats& stats = bot.stats();
  report.boxesEmptied += stats.boxesEmptied;
  report.itemsRacked += stats.itemsRacked;
  report.shopOpened = report.shopOpened || stats.shopOpened;
  report.itemsScanned += stats.itemsScanned;
  report.paidByCard += stats.paidByCard;
  report.paidInCash += stats.paidInCash;
  report.wrongAmountsRefused += stats.wrongAmountsRefused;
  report.credited += stats.credited;
  report.failedActions += stats.failedActions;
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
    const int framesPerDay = static_cast<int>(options.secondsPerDay / options.frameStep + 0.5f);
    for (int day = 0; day < options.days; ++day) {
      world.LoadScene(content::kGameplayScene);
      if (options.autoplay) {
        Autoplay(world, options, report);
      } else {
        for (int frame = 0; frame < framesPerDay; ++frame) {
          world.Step(options.frameStep);
          if (options.check) Check(world, report);
        }
      }
      report.days = day + 1;
    }
    report.CaptureEnd(world);
  }
  report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return report;
}

}  // namespace sim
