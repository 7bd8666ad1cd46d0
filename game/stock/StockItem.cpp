/*
 * Turns the outline and the touch input on while the item under the crosshair is this one, and off
 * when it is another item or null.
 */
#include "game/stock/StockItem.h"

#include "game/core/events/PlayerEvents.h"

namespace game {

void StockItem::OnEnable() { EventsManager::OnItemInteract.Add(this, &StockItem::OnItemCrosshair); }

void StockItem::OnDisable() { EventsManager::OnItemInteract.Remove(this, &StockItem::OnItemCrosshair); }

void StockItem::OnItemCrosshair(Item* item) {
  const bool aimed = item == this;
  SetHighlighter(aimed);
  SetTouchInput(aimed);
}

}  // namespace game
