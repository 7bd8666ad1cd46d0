/*
 * Connects the player's aim with the Place and Take buttons. The crosshair event stores the aimed
 * item and its box, RefreshButtons shows the buttons that make sense for them, and a tap moves one
 * garment between the carry stack and the box. Both tap handlers check the state again for
 * themselves and end with a refresh, because the move may have emptied or filled either side.
 */
#include "game/stock/StoreRoomInteraction.h"

#include <fmt/format.h>

#include "game/core/TextTables.h"
#include "game/core/events/PlayerEvents.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/StackHandler.h"
#include "game/stock/ClotheData.h"
#include "game/stock/PlayerMessage.h"
#include "game/stock/StockBox.h"
#include "game/stock/StockItem.h"
#include "game/stock/StockItemStack.h"

namespace game {

void StoreRoomInteraction::OnEnable() {
  EventsManager::OnItemInteract.Add(this, &StoreRoomInteraction::OnItemInteract);
}

void StoreRoomInteraction::OnDisable() {
  EventsManager::OnItemInteract.Remove(this, &StoreRoomInteraction::OnItemInteract);
}

void StoreRoomInteraction::Start() {
  // The buttons can outlive this component, so the listeners hold a handle and test it before
  // calling.
  engine::Handle<StoreRoomInteraction> self = this;
  if (placeButton)
    placeButton->onClick.AddListener([self] {
      if (self) self->OnPlaceTapped();
    });
  if (takeButton)
    takeButton->onClick.AddListener([self] {
      if (self) self->OnTakeTapped();
    });
  Hands();
}

Pl_InteractionsManager* StoreRoomInteraction::Hands() {
  // Looked up again on each call until the manager is found, so it need not exist yet when Start
  // runs.
  if (!p_InteractionsManager) p_InteractionsManager = EventsManager::GetPl_InteractionManager();
  return p_InteractionsManager.get();
}

void StoreRoomInteraction::OnItemInteract(Item* item) {
  // Null and items of another kind both give null here, and with that RefreshButtons hides both
  // buttons.
  stockItem = dynamic_cast<StockItem*>(item);
  Pl_InteractionsManager* hands = Hands();
  if (hands && hands->singleItem) return;
  if (stockItem) stockBox = stockItem->gameObject().GetComponentInParent<StockBox>();
  RefreshButtons();
}

void StoreRoomInteraction::RefreshButtons() {
  Pl_InteractionsManager* hands = Hands();
  // stockBox keeps the last box after the aim has moved away, so it does not prove on its own that
  // a box is aimed at.
  const bool aimed = stockItem && stockBox;
  const bool pileHasItems = hands && !hands->IsStackEmpty();
  const bool boxHasItems = stockBox && stockBox->items && !stockBox->items->IsStackEmpty();
  if (placeButton) placeButton->gameObject().SetActive(aimed && pileHasItems);
  if (takeButton) takeButton->gameObject().SetActive(aimed && boxHasItems);
}

void StoreRoomInteraction::OnPlaceTapped() {
  Pl_InteractionsManager* hands = Hands();
  if (!stockItem || !stockBox || !hands || !hands->stack || hands->IsStackEmpty()) return;
  StackHandler& pile = *hands->stack;
  // A box takes only its own product type. On a mismatch the pile stays as it is and the message
  // names the carried product, whose box is the right one.
  if (stockBox->type == pile.GetClotheType()) {
    ClotheData* top = pile.RemoveFromStack(nullptr);
    if (top->pickable && top->pickable->throwable)
      EventsManager::DoFireOnItemThrow(top->pickable->throwable.get());
    stockBox->AddToBox(*top);
  } else {
    ShowPlayerMessage(TrFormat(kWrongBoxMessage, ProductName(pile.GetClotheType())));
  }
  // After the last carried garment is placed, this hides Place and, as the box now has an item,
  // shows Take.
  RefreshButtons();
}

void StoreRoomInteraction::OnTakeTapped() {
  Pl_InteractionsManager* hands = Hands();
  if (!stockBox || !hands) return;
  // The full stack is tested first, so a player with full hands at an empty box is told about the
  // hands.
  if (hands->IsStackFull()) {
    ShowPlayerMessage(Tr(kStackFullMessage));
  } else if (!stockBox->items || stockBox->items->IsStackEmpty()) {
    ShowPlayerMessage(Tr(kBoxEmptyMessage));
  } else {
    // The result can be ignored: if the stack refuses the item, it is still in the box.
    stockBox->RemoveFromBox(true);
  }
  RefreshButtons();
}

}  // namespace game
