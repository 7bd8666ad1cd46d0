// shop-sim: headless days of the real game, for tests, benchmarks and soak runs.
// The last line of standard output is the run's report as one line of JSON.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "app/shop-sim/ScriptRunner.h"
#include "app/shop-sim/SimCommandLine.h"
#include "app/shop-sim/SimBench.h"
#include "app/shop-sim/ShopChart.h"
#include "app/shop-sim/SimRunner.h"
#include "engine/core/Log.h"

namespace {
void PrintEvents(const sim::SimReport& report) {
  // Called before the report is printed, so that the JSON stays the last line of output.
  for (const std::string& line : report.analyticsEvents) std::cout << line << '\n';
}
}  // namespace

// Exits with 0 when the run passed, 1 when it could not be carried out or its chart not written,
// and 2 when it finished but failed. A benchmark has no pass or fail, so it returns only 0 or 1.
int main(int argc, char** argv) {
  CLI::App app{"Runs days of the shop without a window"};
  sim::SimCommand command;
  AddSimOptions(app, command);
  // The macro returns from main itself on a bad option or a request for help, so nothing below
  // runs then.
  CLI11_PARSE(app, argc, argv);
  if (command.debugLog) engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
  const sim::SimOptions& options = command.options;

  std::string error;
  // The modes exclude each other in this order: a benchmark wins over a script, and a script over
  // plain days. Events are printed only in the latter two, and a chart is written only for plain
  // days.
  if (command.bench) {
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
  if (!command.scriptFile.empty()) {
    sim::Script script;
    std::vector<std::string> errors;
    if (!sim::LoadScript(command.scriptFile, script, errors)) {
      for (const auto& e : errors) std::fprintf(stderr, "shop-sim: %s\n", e.c_str());
      return 1;
    }
    auto result = sim::RunScript(script, options, std::cout, error);
    if (!result) {
      std::fprintf(stderr, "shop-sim: %s\n", error.c_str());
      return 1;
    }
    if (command.printEvents) PrintEvents(result->report);
    std::cout << result->ToJson(script).dump() << std::endl;
    // Both must hold: no failures counted by the script, and a passing report for the days beneath
    // it.
    return result->failures == 0 && result->report.Passed() ? 0 : 2;
  }
  auto report = sim::RunDays(options, error);
  if (!report) {
    std::fprintf(stderr, "shop-sim: %s\n", error.c_str());
    return 1;
  }
  if (command.printEvents) PrintEvents(*report);
  std::printf("%s\n", report->ToJson().dump().c_str());
  // The report is already out by now, so a failed chart costs only the exit code: 1, even where
  // the days themselves would have given 2.
  if (!command.chartFile.empty() && !sim::WriteShopChart(*report, command.chartFile, error)) {
    std::fprintf(stderr, "shop-sim: %s\n", error.c_str());
    return 1;
  }
  return report->Passed() ? 0 : 2;
}
