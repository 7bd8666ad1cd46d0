/*
 * Fills one licence row and sells its licence. Start lays out the products once, from the licence
 * record and the spawner's product templates, while Refresh switches between the buy controls and
 * the owned mark as ownership in DB changes. A purchase writes DB first and then fires the licence
 * event, which refreshes the enabled rows and the licence list.
 */
#include "game/purchasing/LicenseUI.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/DB.h"
#include "game/core/LanguageUpdater.h"
#include "game/core/TextTables.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/purchasing/License.h"
#include "game/purchasing/Refusal.h"
#include "game/purchasing/StoreLevelGate.h"
#include "game/settings/SFX.h"
#include "game/stock/ItemSpawner.h"

namespace game {

namespace E = EventsManager;

void LicenseUI::OnEnable() {
  E::OnLicensePurchased.Add(this, &LicenseUI::Refresh);
  if (PurchasedBtn) listener_ = PurchasedBtn->onClick.AddListener([this] { Purchase(); });
  if (priceText) priceText->SetText(std::to_string(price));
  SetTranslatedText(productLicenseText, kProductLicenseText, {std::to_string(id)});
  ShowStoreLevelGate(storeLevelRequiredText, storeLevel);
  Refresh();
}

void LicenseUI::OnDisable() {
  E::OnLicensePurchased.Remove(this, &LicenseUI::Refresh);
  if (PurchasedBtn) PurchasedBtn->onClick.RemoveListener(listener_);
  listener_ = 0;
}

void LicenseUI::Start() {
  // All slots are hidden first, so those without a product stay hidden, as does the whole row of
  // them when the licence or the spawner is not found.
  for (const auto& slot : productsNames)
    if (slot) slot->gameObject().SetActive(false);
  for (const auto& slot : genderImgs)
    if (slot) slot->gameObject().SetActive(false);
  if (brandImg) brandImg->gameObject().SetActive(false);
  const License* licence = E::DOFireGetLicenseData(id);
  const ItemSpawner* spawner = E::DOFireGetItemSpawner();
  if (!licence || !spawner) return;
  for (size_t i = 0; i < licence->products.size(); ++i) {
    const ProductTemplate* product = spawner->FindProductData(licence->products[i]);
    // A product without a template leaves its slot empty; later products keep their own index and
    // do not move up.
    if (!product) continue;
    // Slot i belongs to product i in both lists, so the shorter list sets the limit. With four
    // products and three slots, three are shown and the fourth logs the error.
    if (i >= productsNames.size() || i >= genderImgs.size()) {
      engine::Log::Error("{}: {} product slots are too few for licence {}", gameObject().name,
                         productsNames.size(), id);
      return;
    }
    if (brandImg) {
      // The row has one brand image for all its products, so the last product handled decides it;
      // a product without a brand hides it.
      brandImg->sprite = product->data.brand;
      brandImg->gameObject().SetActive(product->data.brand != nullptr);
    }
    if (productsNames[i]) {
      SetProductName(*productsNames[i], product->data.ClotheDataType);
      productsNames[i]->gameObject().SetActive(true);
    }
    if (genderImgs[i]) {
      genderImgs[i]->sprite = product->data.gender;
      genderImgs[i]->gameObject().SetActive(product->data.gender != nullptr);
    }
  }
}

void LicenseUI::Refresh() {
  const bool owned = DB::IsLicensePurchased(id);
  if (OwnedText) OwnedText->SetActive(owned);
  if (PurchasedBtn) PurchasedBtn->gameObject().SetActive(!owned);
  if (storeLevelRequiredText) storeLevelRequiredText->gameObject().SetActive(!owned);
  if (priceText) priceText->gameObject().SetActive(!owned);
}

void LicenseUI::Purchase() {
  // Guards against paying twice, whatever the button shows at the time.
  if (DB::IsLicensePurchased(id)) return;
  if (DB::StoreLevel() < storeLevel) {
    RefusePurchase(TrFormat("Licence {0} needs store level {1}", id, storeLevel));
    return;
  }
  // With a price of 500, a balance of 500 is refused and 500.01 passes.
  if (!(DB::Cash() > static_cast<float>(price))) {
    RefusePurchase(TrFormat("Not enough cash: licence {0} costs {1}", id, price));
    return;
  }
  DB::AddCash(-static_cast<float>(price), LedgerCause::Licence);
  // Ownership must be stored before the event, since its listeners read it from DB.
  DB::PurchaseLicense(id);
  E::DOFireOnLicensePurchased();
  Refresh();
  PlaySfx(&SFX::addToCartClick_clip);
}

}  // namespace game
