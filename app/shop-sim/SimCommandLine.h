#pragma once
// shop-sim's command line: what it may be asked to do, every number checked against a range the
// run can hold (a frame count that overflows an int runs nothing, NaN would run a few frames).
#include <CLI/CLI.hpp>
#include <string>

#include "app/shop-sim/SimOptions.h"

namespace sim {

struct SimCommand {
  SimOptions options;
  bool bench = false;
  bool debugLog = false;  // debug lines too: each customer's change of state, ...
  bool printEvents = false;  // the analytics events of the run, one line each, before the report
  std::string scriptFile;
  std::string chartFile;  // an SVG of the run's days
};

// Beyond these a number is a slip of the keyboard.
inline constexpr int kMostDays = 10000;
inline constexpr float kMostSecondsPerDay = 86400;
inline constexpr int kMostBenchFrames = 1000000;

// Adds shop-sim's options to `app`, to be parsed into `command`.
void AddSimOptions(CLI::App& app, SimCommand& command);

}  // namespace sim
