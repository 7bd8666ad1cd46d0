/*
 * Lets the player choose an amount and sends it to the cart with its total price. Plus, minus and
 * the reset after adding go through SetAmount, which keeps amount, text and price together.
 * Derived tiles supply the unit price and the tutorial step.
 */
#include "game/purchasing/CartTileUI.h"

#include <algorithm>

#include "game/core/DB.h"
#include "game/core/TextTables.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/purchasing/PriceText.h"
#include "game/purchasing/Refusal.h"
#include "game/settings/SFX.h"

namespace game {

void CartTileUI::OnEnable() {
  if (plusBtn) plus_ = plusBtn->onClick.AddListener([this] { Plus(); });
  if (minusBtn) minus_ = minusBtn->onClick.AddListener([this] { Minus(); });
  if (addToCart) add_ = addToCart->onClick.AddListener([this] { AddToCart(); });
}

void CartTileUI::OnDisable() {
  if (plusBtn) plusBtn->onClick.RemoveListener(plus_);
  if (minusBtn) minusBtn->onClick.RemoveListener(minus_);
  if (addToCart) addToCart->onClick.RemoveListener(add_);
  plus_ = minus_ = add_ = 0;
}

void CartTileUI::SetAmount(int amount) {
  // Minus at 0 gives -1, which is raised back to 0.
  amountToBuy = std::max(0, amount);
  if (amountToBuyText) amountToBuyText->SetText(std::to_string(amountToBuy));
  CalculatePrice();
}

// Must run again when the unit price changes, because AddToCart sends the stored total. At 12.5 a
// unit, 3 units make 37.5.
void CartTileUI::CalculatePrice() {
  totalPrice = UnitPrice() * static_cast<float>(amountToBuy);
  if (totalPriceText) totalPriceText->SetText(FormatPrice(totalPrice));
}

void CartTileUI::Plus() {
  SetAmount(amountToBuy + 1);
  PlaySfx(&SFX::click_clip);
}

void CartTileUI::Minus() {
  SetAmount(amountToBuy - 1);
  PlaySfx(&SFX::click_clip);
}

void CartTileUI::AddToCart() {
  if (amountToBuy <= 0) {
    RefusePurchase(Tr("Choose how many to buy first"));
    return;
  }
  EventsManager::DOFireOnAddToCart(productType, amountToBuy, totalPrice);
  PlaySfx(&SFX::addToCartClick_clip);
  if (DB::TutorialStep() == TutorialAddStep()) DB::SetTutorialStep(TutorialAddStep() + 1);
  // Comes last because it overwrites the amount and total that the event above sends.
  SetAmount(1);
}

}  // namespace game
