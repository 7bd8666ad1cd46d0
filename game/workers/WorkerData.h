#pragma once
// One offer on the hiring card: the hours and the salary range the player may choose from.
#include "game/core/Enums.h"

namespace game {

struct WorkerData {
  int workingHours = 9;
  int minSalary = 0;
  int maxSalary = 0;
};

}  // namespace game
