#pragma once
// The price panel: opened from a rack's price label, it sets the selling price of the label's
// product type with a slider (0.01 up to the maximum price) and plus and minus buttons a cent
// each. Prices from the market price up cross four thresholds (the market price and a quarter,
// half and three quarters of the way to the maximum); each costs one energy point when a
// confirmed price first reaches it, once per product type for the whole game. A confirmation the
// energy balance cannot pay is refused. Prices are whole cents: the slider's noise never leaves
// the panel.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/stock/ClotheData.h"

namespace game {

class PriceControllerUI : public engine::Component {
 public:
  static constexpr float sliderMinValue = 0.01f;
  static constexpr float increment = 0.01f;
  static constexpr int totalEnergies = 4;
  static constexpr std::string_view kNotEnoughEnergy = "Not enough energy for this price";

  engine::Handle<engine::GameObject> Panel, Blocker;  // shown and hidden together
  engine::Handle<engine::Text> productName, productUnitPrice, productMarketPrice, productSellingPrice, profit,
      energyFilValue;
  engine::Handle<engine::Image> productIcon;
  engine::Handle<engine::Button> OkBtn, plusBtn, minusBtn;
  engine::Handle<engine::Slider> slider;

  // What the panel edits, copied when it opens: the item itself may be sold meanwhile.
  ProductData currentProduct;
  float unitPriceValue = 0;
  std::vector<float> energyConsumptionPoints;  // thresholds not yet paid for, ascending
  int consumEnergies = 0;                      // what confirming the shown price costs

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // On OnEditPrice.
  void OnEditPrice(ClotheData* product);
  // The selling price the panel shows: the slider's value in whole cents.
  float SellingPrice() const;
  void OnPlusBtnTapped() { Step(increment); }
  void OnMinusBtnTapped() { Step(-increment); }
  void OnOkBtnTapped();
  bool IsOpen() const;

 private:
  void SetEnergyFill();
  void UpdateSellingPrice();
  void UpdateEnergies(float price);
  void Step(float by);
  void Show(bool visible);
};

}  // namespace game
