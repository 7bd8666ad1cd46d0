/*
 * Plays a number of shop days inside one SimSession and returns the report of them. RunDays opens
 * the session, loads the gameplay scene, and for each day lets either the bot or plain world steps
 * pass the time; it then records the day's figures and has the day ended, which brings up the next
 * morning. The ledger totals at the last recording are handed from day to day, so each day's books
 * start where the previous ones stopped. The session fills in the closing state before it is taken
 * down.
 */
#include "app/shop-sim/SimRunner.h"

#include <chrono>
#include <iostream>

#include "app/shop-sim/Autoplayer.h"
#include "app/shop-sim/DayEnd.h"
#include "app/shop-sim/Invariants.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "app/shop-sim/SimSession.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/ui/UiDriver.h"
#include "game/core/DB.h"
#include "game/progression/DayReport.h"

namespace sim {

namespace {

// An upper limit on the wait for the last morning: one simulated second at the default step of
// 1/60 s. The loop stops sooner once the watch no longer awaits it.
constexpr int kMorningLoadFrames = 60;

// The bot plays the day.
void Autoplay(engine::World& world, const SimOptions& options, SimReport& report) {
  // The driver, the player and the bot live for one day only, so the counts below are added to
  // those of the days before.
  engine::UiDriver driver(world, options.frameStep);
  driver.Step(3);  // the scene builds, starts, and starts what it created
  ScriptPlayer player(world, driver, options.frameStep);
  Autoplayer bot(world, driver, player, options.frameStep);
  bot.Play(options.secondsPerDay);
  const AutoplayStats& stats = bot.stats();
  report.boxesEmptied += stats.boxesEmptied;
  report.itemsRacked += stats.itemsRacked;
  // One day on which the bot opened the shop is enough for the whole run.
  report.shopOpened = report.shopOpened || stats.shopOpened;
  report.itemsScanned += stats.itemsScanned;
  report.wrongAmountsRefused += stats.wrongAmountsRefused;
  report.credited += stats.credited;
  report.failedActions += stats.failedActions;
  // A product priced on several days keeps the price set last.
  for (const auto& [product, price] : bot.pricing().pricesSet) report.pricesSet[product] = price;
  report.energyForPrices += bot.pricing().energyPaid;
  report.patchesCleaned += bot.cleaning().patchesCleaned;
  // Negative means not finished yet, so the first finishing time is kept and later days leave it
  // alone.
  if (report.tutorialFinishedSeconds < 0) report.tutorialFinishedSeconds = bot.tutorial().finishedSeconds;
  report.mopsBought += bot.cleaning().mopsBought;
  const HiringStats hiring = bot.hiring();
  report.hired.insert(report.hired.end(), hiring.hired.begin(), hiring.hired.end());
  report.itemsShelvedByRestocker += hiring.itemsShelved;
  report.buying += bot.buying();
  report.advertsWatched += bot.adverts().watched;
  // The first goal the bot got stuck at is kept; a later day neither replaces nor clears it, and
  // Passed is false from then on.
  if (report.stuckGoal.empty()) report.stuckGoal = stats.stuckGoal;
}

// The day's figures as its day-end panel shows them, and what the day booked.
void RecordTheDay(engine::World& world, int weekday, game::LedgerTotals& dayStart, SimReport& report) {
  // One reading serves as this day's end and the next day's start, so no booking falls between two
  // days or counts twice. With 500 cents booked at dayStart and 800 now, the day gets 300 and the
  // next begins at 800. What is booked while the day is being ended, after this call, belongs to
  // the next day.
  const game::LedgerTotals now = game::Ledger::Totals();
  if (const auto* day = world.FindObjectOfType<game::DayReport>())
    report.dayReports.push_back(
        {weekday, day->figures(), now - dayStart, game::DB::Cash(), game::DB::StoreLevel(), TallyDirt(world)});
  dayStart = now;
}

}  // namespace

std::optional<SimReport> RunDays(const SimOptions& options, std::string& error) {
  auto wallStart = std::chrono::steady_clock::now();
  SimReport report;
  {
    // The session lives in a block of its own, so it is taken down and the previous store restored
    // before the wall time is read; the report outlives it.
    SimSession session;
    if (!session.Open(options, error)) return std::nullopt;
    engine::World& world = session.world();
    report.seed = options.seed;
    // Comes after Open, so the balances are those of the run's own store, and before the scene is
    // loaded.
    report.CaptureStart();
    // Fetched without --check too, because its failures and nights are read at the end either way.
    InvariantWatch& watch = world.System<InvariantWatch>();
    if (options.check) {
      watch.Watch(world, std::cerr);
      watch.where = options.autoplay ? "autoplay" : "idle";
      watch.walkEvery = options.checkWalkEvery;
    }
    // Adding a half rounds to the nearest frame; plain truncation could lose one when the float
    // quotient lands just under a whole number. 600 s at 1/60 s gives 36000.
    const int framesPerDay = static_cast<int>(options.secondsPerDay / options.frameStep + 0.5f);
    world.LoadScene(content::kGameplayScene);
    engine::UiDriver driver(world, options.frameStep);
    game::LedgerTotals dayStart = game::Ledger::Totals();
    for (int day = 0; day < options.days; ++day) {
      const int weekday = game::DB::Day();  // the clock moves it on as the day ends
      if (options.autoplay) {
        Autoplay(world, options, report);
      } else {
        for (int frame = 0; frame < framesPerDay; ++frame) world.Step(options.frameStep);
      }
      // Every day ends through its clock and the day-end panel, saving the shop, and the next
      // morning is loaded from the save.
      RecordTheDay(world, weekday, dayStart, report);
      std::string why;
      const bool ended = EndTheDay(world, driver, why);
      if (!ended) {
        // A day that fails to end does not stop the run: the scene is loaded again, and the day
        // still counts in report.days.
        engine::Log::Warning("shop-sim: day {} did not end as the game ends it ({}); the next is loaded afresh",
                             day + 1, why);
        world.LoadScene(content::kGameplayScene);
        world.Step(options.frameStep);
      }
      report.days = day + 1;
    }
    // The last night is checked too: its morning is played until it has loaded.
    for (int frame = 0; frame < kMorningLoadFrames && watch.AwaitingMorning(); ++frame) world.Step(options.frameStep);
    session.Finish(report);
    report.invariantFailures = watch.failures;
    report.nightsChecked = watch.NightsChecked();
    // Stopped while the world still stands, since the session destroys it at the end of this
    // block.
    watch.Stop();
  }
  report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return report;
}

}  // namespace sim
