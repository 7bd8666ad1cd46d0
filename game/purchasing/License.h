#pragma once
// A product licence: owning it makes its products orderable and lets customers ask for them.
#include <vector>

#include "game/core/ClotheDataType.h"

namespace game {

struct License {
  int licenseID = 0;
  int requiredStoreLevel = 0;            // kept with the record; the panel's own gate is the one applied
  bool isUnlocked = false;               // refreshed from the game state by the licence controller
  std::vector<ClotheDataType> products;  // in display order; each has one item template
};

}  // namespace game
