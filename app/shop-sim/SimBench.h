#pragma once
// Per-frame cost of the simulation in named scenarios, one line each: an idle shop, a busy one
// (stands stocked, shop open, the street full, six customers inside) and the busy one with its
// street population and its stands' items doubled and raised tenfold.
#include <string>
#include <vector>

#include "app/shop-sim/SimOptions.h"

namespace engine {
class World;
}

namespace sim {

struct BenchLine {
  std::string scenario;
  double medianMs = 0;
  double p99Ms = 0;
  int frames = 0;
  // What the frames simulated, as it stood when the measuring began.
  int customers = 0;  // spawned so far
  int customersInside = 0;
  int customersQueueing = 0;  // at the counter, where nobody works the till
  int stands = 0;
  int itemsOnStands = 0;
};

struct BenchResult {
  double sceneStartMs = 0;
  std::vector<BenchLine> lines;
};

// Loads the gameplay scene as the busy shop: the stands stocked, the street full and the shop
// open until six customers are inside. factor raises the street and the stands that much.
// False (reason in error) when the scene lacks what it takes.
bool SetUpBusyShop(engine::World& world, float step, int factor, std::string& error);

// False on a start-up failure (reason in error).
bool RunBench(const SimOptions& options, BenchResult& result, std::string& error);

}  // namespace sim
