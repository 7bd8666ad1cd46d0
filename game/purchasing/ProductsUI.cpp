/*
 * Fills a tile in two parts: the product's look and unit price once, then the licence, box price,
 * amount and lock on each call. The dataSet flag separates the two, so a later call with another
 * product would change the licence but not the product shown.
 */
#include "game/purchasing/ProductsUI.h"

#include <fmt/format.h>

#include "game/core/DB.h"
#include "game/core/LanguageUpdater.h"
#include "game/purchasing/PriceText.h"

namespace game {

namespace {
// An image without a picture is hidden, so no blank frame stays on the tile.
void ShowPicture(const engine::Handle<engine::Image>& image,
                 const std::shared_ptr<const engine::Picture>& picture) {
  if (!image) return;
  image->sprite = picture;
  image->gameObject().SetActive(picture != nullptr);
}
}  // namespace

void ProductsUI::UpdateData(const ProductData& product, int lic) {
  if (!dataSet) {
    productType = product.ClotheDataType;
    gameObject().name = fmt::format("Tile_{}", KeyName(productType));  // scripts find a tile by its product
    SetProductName(productsName, productType);
    ShowPicture(productImage, product.icon);
    ShowPicture(brandImg, product.brand);
    ShowPicture(genderImg, product.gender);
    countInBox = product.TotalInBox;
    if (countInBoxText) countInBoxText->SetText(std::to_string(countInBox));
    unitPrice = product.unit_Price;
    if (unitPriceText) unitPriceText->SetText(FormatPrice(unitPrice));
  }
  license = lic;
  // Set before SetAmount because UnitPrice() reports this box price to the base tile: a 16.5
  // garment with 8 in a box gives 132.
  boxUnitPrice = unitPrice * static_cast<float>(countInBox);
  SetAmount(1);
  RefreshLocked();
  dataSet = true;
}

void ProductsUI::RefreshLocked() {
  const bool owned = DB::IsLicensePurchased(license);
  if (Locked) Locked->SetActive(!owned);
  if (!owned && LicenseText) SetTranslatedText(LicenseText, kLicenseText, {std::to_string(license)});
}

}  // namespace game
