#pragma once
// Draws whole numbers from min to max - 1 that have not been drawn before (remembered in `used`),
// as the spawner does for template numbers and the shop trigger for stand visits.
#include <vector>

namespace game {

// Redraws until a number not in `used` comes up, appends it and returns it. Returns -1 (and
// draws nothing) when every number of the range is used already.
int UniqueRandomInt(std::vector<int>& used, int min, int max);

}  // namespace game
