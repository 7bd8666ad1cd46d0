// shop-sim: headless days of the real game, for tests, benchmarks and soak runs.
// The last line of standard output is the run's report as one line of JSON.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "app/shop-sim/ScriptRunner.h"
#include "app/shop-sim/SimBench.h"
#include "app/shop-sim/SimRunner.h"

int main(int argc, char** argv) {
  CLI::App app{"Runs days of the shop without a window"};
  sim::SimOptions options;
  std::string dataDir, contentDir;
  app.add_option("--data-dir", dataDir, "Folder of this run's saved game (a fresh one when not given)");
  app.add_option("--content-dir", contentDir, "Folder of the game's data files");
  app.add_option("--seed", options.seed, "Seed of the game's random numbers");
  app.add_option("--days", options.days, "Days to play")->check(CLI::PositiveNumber);
  app.add_option("--seconds", options.secondsPerDay, "Simulated seconds per day at most")
      ->check(CLI::PositiveNumber);
  app.add_flag("--check", options.check, "Check the game's invariants every frame");
  app.add_flag("--autoplay", options.autoplay, "Let the bot play through the touch controls");
  bool bench = false;
  app.add_flag("--bench", bench, "Measure the cost of a simulated frame (use a Release build)");
  app.add_option("--bench-frames", options.benchFrames, "Frames measured per bench scenario")
      ->check(CLI::PositiveNumber);
  std::string scriptFile;
  app.add_option("--script", scriptFile, "Play a scenario: a text file of player actions and checks");
  CLI11_PARSE(app, argc, argv);
  options.dataDir = dataDir;
  options.contentDir = contentDir;

  std::string error;
  if (bench) {
    sim::BenchResult result;
    if (!sim::RunBench(options, result, error)) {
      std::fprintf(stderr, "shop-sim: %s\n", error.c_str());
      return 1;
    }
    std::printf("scene start: %.2f ms\n", result.sceneStartMs);
    for (const auto& line : result.lines)
      std::printf(
          "%-8s median %.4f ms  p99 %.4f ms  (%d frames; %d customers, %d inside, %d queueing; %d stands, %d "
          "items)\n",
          line.scenario.c_str(), line.medianMs, line.p99Ms, line.frames, line.customers, line.customersInside,
          line.customersQueueing, line.stands, line.itemsOnStands);
    return 0;
  }
  if (!scriptFile.empty()) {
    sim::Script script;
    std::vector<std::string> errors;
    if (!sim::LoadScript(scriptFile, script, errors)) {
      for (const auto& e : errors) std::fprintf(stderr, "shop-sim: %s\n", e.c_str());
      return 1;
    }
    auto result = sim::RunScript(script, options, std::cout, error);
    if (!result) {
      std::fprintf(stderr, "shop-sim: %s\n", error.c_str());
      return 1;
    }
    std::cout << result->ToJson(script).dump() << std::endl;
    return result->failures == 0 && result->report.invariantFailures == 0 ? 0 : 2;
  }
  auto report = sim::RunDays(options, error);
  if (!report) {
    std::fprintf(stderr, "shop-sim: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", report->ToJson().dump().c_str());
  return report->invariantFailures == 0 ? 0 : 2;
}
