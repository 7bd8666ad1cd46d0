#pragma once
// Checks of what must always hold in a running shop; on in tests and with --check.
#include <map>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace sim {

struct InvariantReport {
  std::map<std::string, int> itemsByPlace;  // product items counted by the place that holds them
  std::vector<std::string> failures;
};

InvariantReport CheckInvariants(const engine::World& world);

}  // namespace sim
