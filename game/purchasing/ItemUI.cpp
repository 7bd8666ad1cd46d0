/*
 * Sells shop tools and keeps their tiles in step with what the shop owns. The tile's button goes
 * through BuyShopTool, which takes the cash and updates the tool's state in DB; Refresh then reads
 * that state to show either the button or the owned mark. The store-item event runs Refresh as
 * well, so a tile also follows changes made elsewhere.
 */
#include "game/purchasing/ItemUI.h"

#include <fmt/format.h>

#include "game/core/DB.h"
#include "game/core/TextTables.h"
#include "game/core/events/PremisesEvents.h"
#include "game/purchasing/Refusal.h"
#include "game/settings/SFX.h"

namespace game {

void ItemUI::OnEnable() {
  if (purchaseButton) listener_ = purchaseButton->onClick.AddListener([this] { Purchase(); });
  EventsManager::OnUpdateStoreItemState.Add(this, &ItemUI::Refresh);
  if (costText) costText->SetText(std::to_string(purchaseAmmount));
  Refresh();
}

void ItemUI::OnDisable() {
  if (purchaseButton) purchaseButton->onClick.RemoveListener(listener_);
  listener_ = 0;
  EventsManager::OnUpdateStoreItemState.Remove(this, &ItemUI::Refresh);
}

void ItemUI::Refresh() {
  // Ownership is tracked for the mop alone; a tile of another type keeps its buy button.
  const bool owned = itemType == ItemType::Mop && DB::MopState() != 0;
  if (purchaseButton) purchaseButton->gameObject().SetActive(!owned);
  if (ownedMark) ownedMark->SetActive(owned);
}

bool BuyShopTool(ItemType type, int cost) {
  if (DB::Cash() < static_cast<float>(cost)) {
    RefusePurchase(TrFormat("Not enough cash: it costs {0}", cost));
    return false;
  }
  DB::AddCash(-static_cast<float>(cost), LedgerCause::Tool);
  if (type == ItemType::Mop) {
    // The wear is cleared first, so whatever reacts to the new state already finds an unworn mop.
    DB::SetMopUsedCount(0);
    DB::SetMopState(1);  // shows the mop at home and refreshes the tiles
  }
  PlaySfx(&SFX::addToCartClick_clip);
  return true;
}

void ItemUI::Purchase() {
  if (BuyShopTool(itemType, purchaseAmmount)) Refresh();
}

}  // namespace game
