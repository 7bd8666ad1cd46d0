#pragma once
// Per-frame cost of the simulation in named scenarios, one line each.
#include <string>
#include <vector>

#include "app/shop-sim/SimOptions.h"

namespace sim {

struct BenchLine {
  std::string scenario;
  double medianMs = 0;
  double p99Ms = 0;
  int frames = 0;
};

struct BenchResult {
  double sceneStartMs = 0;
  std::vector<BenchLine> lines;
};

// Null on a start-up failure (reason in error).
bool RunBench(const SimOptions& options, BenchResult& result, std::string& error);

}  // namespace sim
