/*
 * Sells one service per row. Enabling the row hooks its button to Purchase and refreshes what it
 * shows; Purchase checks ownership, store level and balance in that order, then carries out the
 * service. Ownership is read from DB each time, so the row keeps no state of its own about it.
 */
#include "game/purchasing/ServicesUI.h"

#include <fmt/format.h>

#include "game/core/DB.h"
#include "game/core/TextTables.h"
#include "game/core/events/PremisesEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/purchasing/Refusal.h"
#include "game/purchasing/StoreLevelGate.h"
#include "game/settings/SFX.h"

namespace game {

void ServicesUI::OnEnable() {
  if (purchaseBtn) listener_ = purchaseBtn->onClick.AddListener([this] { Purchase(); });
  Refresh();
}

void ServicesUI::OnDisable() {
  if (purchaseBtn) purchaseBtn->onClick.RemoveListener(listener_);
  listener_ = 0;
}

// False for the other services whatever was bought before, which keeps them on sale.
bool ServicesUI::Owned() const {
  return service == ServicesType::WorkerHireLicense && DB::WorkerHiringLicence() != 0;
}

void ServicesUI::Refresh() {
  ShowStoreLevelGate(storeLicenseText, requiredStoreLevel);
  if (purchaseBtn) purchaseBtn->gameObject().SetActive(!Owned());
  if (ownedMark) ownedMark->SetActive(Owned());
}

// A balance equal to the cost is enough: 50 cash pays a Cost of 50. When it returns false nothing
// has been taken, so the caller can simply refuse.
bool ServicesUI::Pay() {
  if (currencyType == CurrencyType::Energy) {
    if (DB::Energy() < Cost) return false;
    DB::AddEnergy(-Cost, LedgerCause::Service);
    return true;
  }
  if (DB::Cash() < static_cast<float>(Cost)) return false;
  DB::AddCash(-static_cast<float>(Cost), LedgerCause::Service);
  return true;
}

void ServicesUI::Purchase() {
  if (Owned()) return;
  if (DB::StoreLevel() < requiredStoreLevel) {
    RefusePurchase(TrFormat("This service needs store level {0}", requiredStoreLevel));
    return;
  }
  // Payment is the last check because it already takes the money; a test placed after it could
  // refuse a purchase that has been paid for.
  if (!Pay()) {
    RefusePurchase(TrFormat(currencyType == CurrencyType::Energy ? "Not enough energy: it costs {0}"
                                                                 : "Not enough cash: it costs {0}",
                            Cost));
    return;
  }
  PlaySfx(&SFX::addToCartClick_clip);
  switch (service) {
    case ServicesType::GarbageCollection: EventsManager::DOFireOnDestroyAllEmptyBox(); break;
    case ServicesType::WorkerHireLicense: DB::SetWorkerHiringLicence(1); break;
    case ServicesType::FloorCleaning: EventsManager::DOFireOnRemoveAllDirt(); break;
  }
  // Swaps the button for the owned mark right after a licence is bought.
  Refresh();
}

}  // namespace game
