#pragma once
// A product tile of the store tab: a product is bought in whole boxes. While its licence is not
// owned an overlay lies over the tile, naming the licence, and keeps taps from its buttons.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/purchasing/CartTileUI.h"
#include "game/stock/ClotheData.h"

namespace game {

class ProductsUI : public CartTileUI {
 public:
  static constexpr std::string_view kLicenseText = "Requires product licence {0}";
  static constexpr int kTutorialAddStep = 11;

  float unitPrice = 0;  // one garment
  int countInBox = 0;
  float boxUnitPrice = 0;
  int license = 0;
  bool dataSet = false;

  engine::Handle<engine::Text> productsName, countInBoxText, unitPriceText, LicenseText;
  engine::Handle<engine::Image> productImage, brandImg, genderImg;
  engine::Handle<engine::GameObject> Locked;

  // The product's fixed data the first time; every time the amount back to 1, the licence and
  // its locked state.
  void UpdateData(const ProductData& product, int lic);
  void RefreshLocked();

 protected:
  float UnitPrice() const override { return boxUnitPrice; }
  int TutorialAddStep() const override { return kTutorialAddStep; }
};

}  // namespace game
