#pragma once
// Checks of what must always hold in a running shop; on in tests and with --check.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace sim {

struct InvariantReport {
  std::map<std::string, int> itemsByPlace;  // product items counted by the place that holds them
  std::vector<std::string> failures;
};

InvariantReport CheckInvariants(const engine::World& world);

// Checks the invariants at the end of every frame while it watches a world, and prints the
// first failures with the frame and what was running.
class InvariantWatch : public engine::WorldSystem {
 public:
  static constexpr int kMaxPrinted = 20;
  const engine::World* world = nullptr;  // null: not watching
  std::ostream* out = nullptr;
  std::string where;  // "file:line" of the running command
  int failures = 0;
  void FrameEnd() override {
    if (!world) return;
    for (const std::string& failure : CheckInvariants(*world).failures) {
      if (failures++ < kMaxPrinted)
        *out << where << ": INVARIANT at frame " << world->clock().frameCount << ": " << failure << "\n";
    }
  }
};

}  // namespace sim
