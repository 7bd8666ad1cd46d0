#pragma once
// The cashiers' side of the shop: their waiting spots and whether the counter can be claimed.
#include "engine/core/GameObject.h"
#include "game/workers/WorkSpotManager.h"

namespace game {

class CashierManager : public WorkSpotManager {
 public:
  // True, with the spot behind the counter, when there is a counter and the player is not
  // serving at it.
  static bool TryFindCounter(engine::GameObject*& standPoint);
};

}  // namespace game
