/*
 * Hands out the cashier's stand point only if a counter exists, has such a point and is not taken
 * by the player; otherwise the pointer is null.
 */
#include "game/workers/CashierManager.h"

#include "game/checkout/CheckoutItem.h"
#include "game/core/events/CheckoutEvents.h"

namespace game {

bool CashierManager::TryFindCounter(engine::GameObject*& standPoint) {
  standPoint = nullptr;
  const CheckoutItem* counter = EventsManager::DoFireGetCheckoutItem();
  if (!counter || counter->playerOnCounter || !counter->cashierStandPoint) return false;
  standPoint = counter->cashierStandPoint.get();
  return true;
}

}  // namespace game
