/*
 * Shows and sells one shop section, with the section level and the purchased sections in DB as the
 * shared state between rows. A purchase updates both and then fires the section event, on which
 * every enabled row runs Refresh, so the next section's row drops its "requires" text without
 * being reopened.
 */
#include "game/purchasing/GrowthUI.h"

#include <fmt/format.h>

#include "game/core/DB.h"
#include "game/core/LanguageUpdater.h"
#include "game/core/TextTables.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/purchasing/Refusal.h"
#include "game/purchasing/StoreLevelGate.h"
#include "game/settings/SFX.h"

namespace game {

namespace E = EventsManager;

void GrowthUI::OnEnable() {
  E::OnSectionPurchased.Add(this, &GrowthUI::Refresh);
  if (PurchasedBtn) listener_ = PurchasedBtn->onClick.AddListener([this] { Purchase(); });
  if (priceText) priceText->SetText(std::to_string(price));
  SetTranslatedText(requiredSectionLevel, kRequiredSectionText, {std::to_string(sectionId)});
  Refresh();
}

void GrowthUI::OnDisable() {
  E::OnSectionPurchased.Remove(this, &GrowthUI::Refresh);
  if (PurchasedBtn) PurchasedBtn->onClick.RemoveListener(listener_);
  listener_ = 0;
}

void GrowthUI::Refresh() {
  const bool owned = DB::IsSectionPurchased(sectionId);
  // The hint goes once the level reaches this id: at level 2 it is hidden for section 2 and still
  // shown for section 3.
  if (requiredSectionLevel) requiredSectionLevel->gameObject().SetActive(DB::SectionLevel() < sectionId);
  if (OwnedText) OwnedText->SetActive(owned);
  if (PurchasedBtn) PurchasedBtn->gameObject().SetActive(!owned);
  if (priceText) priceText->gameObject().SetActive(!owned);
  ShowStoreLevelGate(storeLevelRequiredText, storeLevel);
  if (storeLevelRequiredText) storeLevelRequiredText->gameObject().SetActive(!owned);
}

void GrowthUI::Purchase() {
  if (DB::IsSectionPurchased(sectionId)) return;
  // Order is checked first, so a row that fails several conditions names the missing section
  // before the store level or the cash.
  if (DB::SectionLevel() < sectionId) {
    RefusePurchase(TrFormat("Open section {0} first", sectionId));
    return;
  }
  if (DB::StoreLevel() < storeLevel) {
    RefusePurchase(TrFormat("This section needs store level {0}", storeLevel));
    return;
  }
  if (DB::Cash() < static_cast<float>(price)) {
    RefusePurchase(TrFormat("Not enough cash: this section costs {0}", price));
    return;
  }
  DB::AddCash(-static_cast<float>(price), LedgerCause::Section);
  // Level and ownership are both written before the event, since the rows it refreshes read them.
  // Buying section 2 at level 2 makes the level 3, which opens section 3.
  DB::SetSectionLevel(DB::SectionLevel() + 1);
  DB::PurchaseSection(sectionId);
  E::DOFireOnSectionPurchased();
  Refresh();
  PlaySfx(&SFX::addToCartClick_clip);
}

}  // namespace game
