/*
 * Sets the price of a rack's product through the in-game price panel, by aiming, tapping and
 * dragging as a player does. PriceTheRack first decides whether the rack needs pricing, then has
 * OpenPricePanel show the panel and Slide move its slider. The panel itself works out what a price
 * costs in energy, so a price is tried on the slider first and lowered if it costs too much. Only
 * an accepted price reaches the stats.
 */
#include "app/shop-sim/AutoplayPrices.h"

#include <algorithm>
#include <cmath>

#include "app/shop-sim/ScriptPlayer.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "game/checkout/Money.h"
#include "game/core/DB.h"
#include "game/customers/ShoppingStates.h"
#include "game/purchasing/PriceControllerUI.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/InfoLabel.h"
#include "game/stock/InfoLabelItem.h"

namespace sim {

namespace {

constexpr float kCent = 0.01f;

// The whole-cent price at or just below the amount.
float CentBelow(float amount) { return static_cast<float>(std::floor(amount * 100.0f + 1e-3f)) / 100.0f; }

// Half way to the maximum, under the share of it at which customers begin to refuse.
float Aim(const game::ProductData& product) {
  // A market price of 10 and a maximum of 20 give 15 here.
  const float halfWay = product.market_price + (product.maximum_price - product.market_price) * 0.5f;
  const float refused = game::C_ShoppingState::kTooDearShare * product.maximum_price;
  // One cent under the refusal share keeps the price strictly below it. Rounding goes down, so it
  // cannot climb back: 12.345 becomes 12.34.
  return CentBelow(std::min(halfWay, refused - kCent));
}

}  // namespace

bool AutoplayPrices::Slide(game::PriceControllerUI& panel, float price, std::string& error) {
  if (!panel.slider || !driver_.DragSlider(ObjectPath(panel.slider->gameObject()), price)) {
    error = "the price slider did not move";
    return false;
  }
  return true;
}

game::PriceControllerUI* AutoplayPrices::OpenPricePanel(game::InfoLabelItem& label, std::string& error) {
  if (!player_.Aim(label.gameObject(), error)) return nullptr;
  driver_.Step(2);
  if (!label.priceLabelBtn || !driver_.Tap(ObjectPath(label.priceLabelBtn->gameObject()))) {
    error = "the price-label button did not show at the label";
    return nullptr;
  }
  auto* panel = world_.FindObjectOfType<game::PriceControllerUI>();
  if (!panel || !panel->IsOpen()) {
    error = "the price panel did not open";
    return nullptr;
  }
  return panel;
}

bool AutoplayPrices::PriceTheRack(game::HangerContainer& rack, std::string& error) {
  game::ClotheData* product = rack.TryGetClothe();
  game::InfoLabelItem* label = rack.infoLabel ? rack.infoLabel->OnPriceLabelInteract.get() : nullptr;
  if (!product || !label) return true;
  // Copied before the panel opens, because the steps below let the game run on.
  const game::ProductData data = *product;
  if (game::DB::GetSellingPrice(data.ClotheDataType) >= data.market_price) return true;

  game::PriceControllerUI* panel = OpenPricePanel(*label, error);
  if (!panel) return false;
  const int energy = game::DB::Energy();
  if (!Slide(*panel, Aim(data), error)) return false;
  // With 50 energy up to 30 may be spent. With 20 or less the allowance is 0, so a price that
  // costs anything at all is taken back.
  if (panel->consumEnergies > std::max(0, energy - kEnergyReserve)) {
    // What is already paid for is free; the market price at least, paid from the reserve.
    const auto& unpaid = panel->energyConsumptionPoints;
    // One cent under the first unpaid point: a point at 12.00 gives 11.99.
    const float free = unpaid.empty() ? Aim(data) : CentBelow(unpaid.front() - kCent);
    if (!Slide(*panel, std::max(free, game::RoundMoney(data.market_price)), error)) return false;
  }
  // Cost and price are read while the panel is still open, before OK is tapped.
  const int cost = panel->consumEnergies;
  const float price = panel->SellingPrice();
  // A tap that lands is not enough: a panel still open afterwards counts as a refusal.
  if (!driver_.Tap(ObjectPath(panel->OkBtn->gameObject())) || panel->IsOpen()) {
    error = "the price panel refused " + game::FormatMoney(price);
    // A price this energy cannot pay: the panel is left as it was found.
    if (!Slide(*panel, game::DB::GetSellingPrice(data.ClotheDataType), error) ||
        !driver_.Tap(ObjectPath(panel->OkBtn->gameObject())))
      error += ", and would not close";
    return false;
  }
  stats_.pricesSet[std::string(game::KeyName(data.ClotheDataType))] = price;
  stats_.energyPaid += cost;
  return true;
}

}  // namespace sim
