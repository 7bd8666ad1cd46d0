/*
 * Edits one product's selling price on a private copy and stores it when confirmed. OnEditPrice
 * loads the product, builds the unpaid energy thresholds and sets up the slider; from then on,
 * slider moves and button steps end in UpdateSellingPrice, which redraws the price and profit and
 * recounts the energy cost. OnOkBtnTapped charges that count, saves the price and tells the price
 * labels. The thresholds must be built before the price is updated, because the count is taken
 * from them.
 */
#include "game/purchasing/PriceControllerUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/checkout/Money.h"
#include "game/core/DB.h"
#include "game/core/LanguageUpdater.h"
#include "game/core/TextTables.h"
#include "game/core/events/StockEvents.h"
#include "game/settings/SFX.h"
#include "game/stock/PlayerMessage.h"

namespace game {

namespace E = EventsManager;
using P = PriceControllerUI;

namespace {

const engine::Color kGain = engine::Color::Hex(0x43A047);
const engine::Color kLoss = engine::Color::Hex(0xE53935);

// The highest whole-cent price not above the maximum.
float TopCent(float maximum) {
  // A maximum of 12.348 rounds to 12.35, which is above it, so the result is 12.34. The
  // approximate comparison keeps a maximum that is already whole cents, such as 19.99, from losing
  // a cent to float noise.
  const float rounded = RoundMoney(maximum);
  return rounded > maximum && !ApproximatelyEqual(rounded, maximum) ? RoundMoney(rounded - 0.01f) : rounded;
}

// Whole-cent prices meet thresholds that are cents only up to the float's noise.
bool Reaches(float price, float threshold) {
  return price >= threshold || ApproximatelyEqual(price, threshold);
}

void SetLabel(const engine::Handle<engine::Text>& label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace

void P::OnEnable() { E::OnEditPrice.Add(this, &P::OnEditPrice); }
void P::OnDisable() { E::OnEditPrice.Remove(this, &P::OnEditPrice); }

void P::Start() {
  if (slider) slider->onValueChanged.AddListener([this](float) { UpdateSellingPrice(); });
  if (plusBtn) plusBtn->onClick.AddListener([this] { OnPlusBtnTapped(); });
  if (minusBtn) minusBtn->onClick.AddListener([this] { OnMinusBtnTapped(); });
  if (OkBtn) OkBtn->onClick.AddListener([this] { OnOkBtnTapped(); });
}

bool P::IsOpen() const { return Panel && Panel->activeSelf(); }

void P::Show(bool visible) {
  if (Panel) Panel->SetActive(visible);
  if (Blocker) Blocker->SetActive(visible);
}

void P::OnEditPrice(ClotheData* product) {
  if (!product) {
    engine::Log::Error("price panel: opened for no product");
    return;
  }
  if (!slider) {
    engine::Log::Error("price panel: no slider");
    return;
  }
  currentProduct = *product;
  const ClotheDataType type = currentProduct.ClotheDataType;
  if (productIcon) productIcon->sprite = currentProduct.icon;
  SetProductName(productName, type);
  unitPriceValue = currentProduct.unit_Price;
  SetLabel(productUnitPrice, FormatMoney(unitPriceValue));
  SetLabel(productMarketPrice, FormatMoney(currentProduct.market_price));
  // A product whose price was never set starts at its unit price, so the read below has a value to
  // find.
  if (!DB::IsBasePriceAlreadyAssigned(type)) DB::SetSellingPrice(type, currentProduct.unit_Price);
  const float stored = DB::GetSellingPrice(type);

  // Built before the slider is touched, so any price update counts against this product's
  // thresholds and not the previous one's.
  SetEnergyFill();
  slider->SetMinValue(sliderMinValue);
  slider->SetMaxValue(TopCent(currentProduct.maximum_price));
  // Shown in full whether or not the slider moves: it may already stand at this value.
  slider->SetValueWithoutNotify(std::isfinite(stored) ? stored : unitPriceValue);
  UpdateSellingPrice();
  Show(true);
}

float P::SellingPrice() const {
  if (!slider) return sliderMinValue;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires even when a product's maximum is under a cent.
  return std::clamp(RoundMoney(slider->value()), sliderMinValue,
                    std::max(sliderMinValue, slider->maxValue()));
}

void P::SetEnergyFill() {
  const float market = currentProduct.market_price;
  const float quarter = (currentProduct.maximum_price - market) / static_cast<float>(totalEnergies);
  energyConsumptionPoints.clear();
  // The stored energy says how many thresholds are already paid, so the list starts after them.
  // With a market price of 10 and a maximum of 20 they lie at 10, 12.5, 15 and 17.5; with one
  // paid, 12.5, 15 and 17.5 remain, and with four the list is empty.
  for (int k = std::max(0, DB::GetEnergy(currentProduct.ClotheDataType)); k < totalEnergies; ++k)
    energyConsumptionPoints.push_back(market + quarter * static_cast<float>(k));
  consumEnergies = 0;
  SetLabel(energyFilValue, "0");
}

void P::UpdateSellingPrice() {
  const float price = SellingPrice();
  SetLabel(productSellingPrice, FormatMoney(price));
  // Rounding removes float noise, so selling at the unit price gives exactly zero, which takes the
  // loss colour.
  const float gain = RoundMoney(price - unitPriceValue);
  SetLabel(profit, FormatMoney(gain));
  if (profit) profit->color = gain > 0 ? kGain : kLoss;
  UpdateEnergies(price);
}

void P::UpdateEnergies(float price) {
  // Counted afresh each time, so lowering the price lowers the cost again. With 12.5, 15 and 17.5
  // unpaid, a price of 15 costs 2.
  consumEnergies =
      static_cast<int>(std::count_if(energyConsumptionPoints.begin(), energyConsumptionPoints.end(),
                                     [price](float point) { return Reaches(price, point); }));
  SetLabel(energyFilValue, std::to_string(consumEnergies));
}

void P::Step(float by) {
  if (!slider) return;
  // Steps from the rounded price, not the raw slider value: 5.004 goes up to 5.01. The slider is
  // set silently and the update called by hand, so it runs once; a step past either end is pulled
  // back by SellingPrice.
  slider->SetValueWithoutNotify(SellingPrice() + by);
  UpdateSellingPrice();
  PlaySfx(&SFX::priceLabelUpdate_clip);
}

void P::OnOkBtnTapped() {
  // A refusal leaves the panel open and nothing stored, so the player can pick a lower price.
  if (consumEnergies > DB::Energy()) {
    ShowPlayerMessage(Tr(kNotEnoughEnergy));
    PlaySfx(&SFX::warn_clip);
    return;
  }
  const ClotheDataType type = currentProduct.ClotheDataType;
  Show(false);
  if (consumEnergies > 0) {
    DB::AddEnergy(-consumEnergies, LedgerCause::PriceEnergy);
    // Records the thresholds as paid, so the next opening leaves them out. With one paid and two
    // crossed now, 3 is stored.
    DB::SetEnergy(type, std::min(totalEnergies, DB::GetEnergy(type) + consumEnergies));
  }
  // Saved before the event, so labels that read the price on it get the new one.
  DB::SetSellingPrice(type, SellingPrice());
  E::DoFireUpdatePriceLabelPrice();
  PlaySfx(&SFX::priceLabelSet_clip);
}

}  // namespace game
