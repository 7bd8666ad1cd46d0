/*
 * Runs an item's own pick action and reports whether the player's stack took it; without hands or
 * a stack the answer is false.
 */
#include "game/stock/StackPick.h"

#include "engine/core/Log.h"
#include "game/core/events/PlayerEvents.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/StackHandler.h"
#include "game/stock/ClotheData.h"

namespace game {

bool PickOntoStack(ClotheData& item) {
  Pl_InteractionsManager* hands = EventsManager::GetPl_InteractionManager();
  if (!hands || !hands->stack) return false;
  if (!item.pickable) {
    engine::Log::Error("{} cannot be picked up: it has no PickableItem", item.gameObject().name);
    return false;
  }
  item.pickable->Interact();
  // Interact returns nothing, so success is read from the stack itself.
  return hands->stack->GetClotheData() == &item;
}

}  // namespace game
