#pragma once
// One licence row of the grow tab: its number, the products it sells, its price and the store
// level it needs. Licence 0 comes with the shop; the others are bought once and owned for good,
// after which the row shows its owned mark in place of the buy button.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace game {

class LicenseUI : public engine::Component {
 public:
  static constexpr std::string_view kProductLicenseText = "Product License {0}";

  int id = 0;
  int storeLevel = 0;  // the store level it needs
  int price = 0;       // cash

  engine::Handle<engine::Text> productLicenseText, priceText, storeLevelRequiredText;
  engine::Handle<engine::Image> brandImg;
  engine::Handle<engine::GameObject> OwnedText;
  engine::Handle<engine::Button> PurchasedBtn;
  std::vector<engine::Handle<engine::Text>> productsNames;  // one slot per product
  std::vector<engine::Handle<engine::Image>> genderImgs;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void Refresh();
  // Needs the store level and more cash than the price: unlike the other purchases, a balance
  // equal to it is not enough.
  void Purchase();

 private:
  engine::ListenerId listener_ = 0;
};

}  // namespace game
