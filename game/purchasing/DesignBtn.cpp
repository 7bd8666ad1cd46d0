/*
 * Sells the bag-design licence and switches its row between an offer and a design button. The
 * licence value in DB is the one record of ownership: Purchase writes it, and Refresh reads it
 * back to decide what the row shows. Enabling the row refreshes it too, so it catches up with
 * changes made while it was hidden.
 */
#include "game/purchasing/DesignBtn.h"

#include <fmt/format.h>

#include "game/core/DB.h"
#include "game/core/GameplayManager.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/purchasing/Refusal.h"
#include "game/purchasing/StoreLevelGate.h"
#include "game/settings/SFX.h"

namespace game {

void DesignBtn::OnEnable() {
  if (purchaseBtn) purchaseListener_ = purchaseBtn->onClick.AddListener([this] { Purchase(); });
  if (designBtn) designListener_ = designBtn->onClick.AddListener([this] { OpenDesign(); });
  Refresh();
}

void DesignBtn::OnDisable() {
  if (purchaseBtn) purchaseBtn->onClick.RemoveListener(purchaseListener_);
  if (designBtn) designBtn->onClick.RemoveListener(designListener_);
  purchaseListener_ = designListener_ = 0;
}

void DesignBtn::Refresh() {
  ShowStoreLevelGate(requiredStoreLvlText, requiredStoreLvl);
  const bool owned = DB::DesignBagLicense() == 1;
  if (disableOnPurchase) disableOnPurchase->SetActive(!owned);
  if (designBtn) designBtn->gameObject().SetActive(owned);
}

void DesignBtn::Purchase() {
  if (DB::DesignBagLicense() == 1) return;
  if (DB::StoreLevel() < requiredStoreLvl) {
    RefusePurchase(fmt::format("The bag design needs store level {}", requiredStoreLvl));
    return;
  }
  // A balance equal to the price is enough: with a price of 300, 300 buys and 299.99 is refused.
  if (DB::Cash() < static_cast<float>(price)) {
    RefusePurchase(fmt::format("Not enough cash: it costs {}", price));
    return;
  }
  DB::AddCash(-static_cast<float>(price), LedgerCause::Licence);
  // Stored before Refresh, which reads it to swap the offer for the design button.
  DB::SetDesignBagLicense(1);
  PlaySfx(&SFX::cashBtn_clip);
  Refresh();
}

void DesignBtn::OpenDesign() {
  if (GameplayManager* gameplay = EventsManager::DoFireGetGameplayManager()) gameplay->CustomizationSetActive(true);
}

}  // namespace game
