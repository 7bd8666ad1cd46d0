/*
 * Matches licensed products to the boxes of the store room. At start and after each licence
 * purchase LicensePurchased builds the product list anew from the licence data, then
 * UpdateStockData switches on shelves and hands product i to box i. The order of the licences and
 * of their products therefore decides which box holds what.
 */
#include "game/stock/StoreRoomController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/DB.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/purchasing/License.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/StockBox.h"
#include "game/stock/StockingShelf.h"

namespace game {

void StoreRoomController::OnEnable() {
  EventsManager::OnLicensePurchased.Add(this, &StoreRoomController::LicensePurchased);
}

void StoreRoomController::OnDisable() {
  EventsManager::OnLicensePurchased.Remove(this, &StoreRoomController::LicensePurchased);
}

void StoreRoomController::LicensePurchased() {
  // Emptied first, since the loop below adds the products of all purchased licences and not only
  // the new one.
  clothes.clear();
  const std::vector<License>* licenses = EventsManager::DOFireGetAllLicenseData();
  ItemSpawner* itemSpawner = EventsManager::DOFireGetItemSpawner();
  if (!licenses || !itemSpawner) return;
  for (const License& license : *licenses) {
    if (!DB::IsLicensePurchased(license.licenseID)) continue;
    for (ClotheDataType type : license.products) {
      // A product without a template takes up no place in the list, so the next one found gets the
      // position.
      if (const ProductTemplate* product = itemSpawner->FindProductData(type))
        clothes.push_back(*product);
      else
        engine::Log::Warning("Licensed product {} has no template and no stock box", static_cast<int>(type));
    }
  }
  UpdateStockData();
}

void StoreRoomController::UpdateStockData() {
  const size_t n = clothes.size();
  // With 5 products, 5 / 12 is 0 and only shelf 0 goes on; with 13 the result is 1 and shelves 0
  // and 1 do. Shelves are only switched on here, not off.
  for (size_t s = 0; s <= n / StockingShelf::kStockBoxesPerShelf && s < shelf.size(); ++s)
    if (shelf[s]) shelf[s]->gameObject().SetActive(true);
  if (n > stockBoxes.size())
    engine::Log::Error("The store room has {} stock boxes for {} licensed products", stockBoxes.size(), n);
  // Products beyond the last box are left without one; the error above reports that.
  for (size_t i = 0; i < n && i < stockBoxes.size(); ++i) {
    if (!stockBoxes[i]) continue;
    // The data goes in before the box is activated, so it appears with its icons and amount
    // already set.
    stockBoxes[i]->SetData(clothes[i]);
    stockBoxes[i]->gameObject().SetActive(true);
  }
}

}  // namespace game
