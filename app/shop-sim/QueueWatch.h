#pragma once
// A check of the till's queue over time: a queued customer that stands still for more than
// kStillSeconds of game time away from its queue place while nobody else (customer, worker or the
// player) stands on that place is stuck (it wedged somewhere, or gave up walking). Reported once
// per stall.
#include <string>
#include <vector>

#include "app/shop-sim/SceneIndex.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace game {
class CustomerAI;
}

namespace sim {

class QueueWatch {
 public:
  static constexpr float kStillSeconds = 5;
  static constexpr float kAtPlace = 0.6f;      // metres from its place that count as there
  static constexpr float kMoved = 0.05f;       // metres that count as moving
  static constexpr float kInTheWay = 0.7f;     // someone this near its place stands on it

  // Adds a line to failures for each customer whose stall passed the limit this frame; the scene
  // is the world's, brought up to date.
  void Check(const engine::World& world, const SceneIndex& scene, std::vector<std::string>& failures);

 private:
  struct Watched {
    engine::Handle<game::CustomerAI> customer;
    engine::Vec3 stillAt;
    double stillSince = 0;
    bool reported = false;
  };
  Watched& Find(game::CustomerAI& customer, double now);
  std::vector<Watched> watched_;
  std::vector<engine::Vec3> people_;
};

}  // namespace sim
