/*
 * Keeps the shopping cart and turns it into an order. Changes arrive through OnAddToCart while the
 * panel is enabled; each one finds or creates the product's line, applies the change and
 * recomputes the totals from all lines. Buying checks those totals against the cash, pays, hands
 * copies of the lines to the delivery event and empties the cart.
 */
#include "game/purchasing/StorePanelUI.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/checkout/Money.h"
#include "game/core/DB.h"
#include "game/core/TextTables.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/purchasing/CartData.h"
#include "game/purchasing/CartItem.h"
#include "game/purchasing/Refusal.h"
#include "game/settings/SFX.h"

namespace game {

namespace E = EventsManager;

void StorePanelUI::OnEnable() {
  E::OnAddToCart.Add(this, &StorePanelUI::UpdateCart);
  if (BuyBtn) buy_ = BuyBtn->onClick.AddListener([this] { OnBuyBtn(); });
  if (ResetBtn) reset_ = ResetBtn->onClick.AddListener([this] { OnReset(true); });
}

void StorePanelUI::OnDisable() {
  E::OnAddToCart.Remove(this, &StorePanelUI::UpdateCart);
  if (BuyBtn) BuyBtn->onClick.RemoveListener(buy_);
  if (ResetBtn) ResetBtn->onClick.RemoveListener(reset_);
  buy_ = reset_ = 0;
}

void StorePanelUI::Start() { CalculateCart(); }

// Searches by type first, which keeps one line per product. Null means that a new line could not
// be made, and UpdateCart then drops the change.
CartItem* StorePanelUI::LineFor(ClotheDataType type) {
  for (const auto& line : cartData)
    if (line && line->type == type) return line.get();
  engine::GameObject* copy =
      engine::Instantiate(engine::Resources::Load(cartItemResPath),
                          cartItemsContainer ? &cartItemsContainer->transform() : nullptr);
  auto* line = copy ? copy->GetComponent<CartItem>() : nullptr;
  if (!line) {
    engine::Log::Error("No cart line at {}", cartItemResPath);
    // A copy without a CartItem is removed again, so a failed attempt leaves no stray object in
    // the container.
    if (copy) engine::Destroy(copy);
    return nullptr;
  }
  copy->name = fmt::format("Line_{}", KeyName(type));  // scripts find a line by its product
  cartData.emplace_back(line);
  return line;
}

void StorePanelUI::UpdateCart(ClotheDataType type, int count, float price) {
  CartItem* line = LineFor(type);
  if (!line) return;
  line->UpdateData(type, count, price);
  if (line->amount <= 0) {
    // A line that has come down to zero leaves the list before its object is destroyed, so the
    // recalculation below does not count it. Handles that have gone empty are swept out in the
    // same pass.
    std::erase_if(cartData, [line](const auto& l) { return !l || l.get() == line; });
    engine::Destroy(&line->gameObject());
  }
  CalculateCart();
}

// Sums whole cents, so adding many lines gathers no float error: 1650 and 4000 make 5650, shown as
// the price 56.5 with two decimals. Everything is rebuilt from zero, so it must run after each
// change to cartData.
void StorePanelUI::CalculateCart() {
  totalCents_ = 0;
  totalCount = 0;
  for (const auto& line : cartData) {
    if (!line) continue;
    totalCents_ += line->GetItemPriceCents();
    totalCount += line->amount;
  }
  totalPrice = static_cast<float>(totalCents_) / 100.0f;
  if (totalPriceText) totalPriceText->SetText(FormatMoney(totalPrice));
  if (totalCountText) totalCountText->SetText(std::to_string(totalCount));
}

void StorePanelUI::OnReset(bool playSound) {
  for (const auto& line : cartData)
    if (line) engine::Destroy(&line->gameObject());
  cartData.clear();
  CalculateCart();
  if (playSound) PlaySfx(&SFX::click_clip);
}

void StorePanelUI::OnBuyBtn() {
  if (cartData.empty()) return;
  // A cart of nothing but free or negative lines would be paid for with nothing.
  if (totalCents_ <= 0 || !std::isfinite(totalPrice)) {
    engine::Log::Warning("Cart refused: its total {} is not an amount to pay", totalPrice);
    RefusePurchase(Tr("This cart has nothing to pay for"));
    return;
  }
  const float cash = DB::Cash();
  // Compared in cents, so cash of 56.5 covers a total of 5650 without a float remainder deciding
  // it.
  if (CartItem::ToCents(cash) < totalCents_) {
    RefusePurchase(TrFormat("Not enough cash: the cart costs {0}", FormatMoney(totalPrice)));
    return;
  }
  // Copies type and amount out of the lines, since OnReset below destroys them.
  std::vector<CartData> lines;
  for (const auto& line : cartData)
    if (line) lines.push_back({line->type, line->amount});
  // Rounded to cents after the subtraction, which keeps float remainders from building up in the
  // stored cash.
  DB::SetCash(RoundMoney(cash - totalPrice), LedgerCause::Order);
  E::DOFireOnStartDelivery(lines);
  // Silent, because the purchase has its own sound.
  OnReset(false);
  PlaySfx(&SFX::addToCartClick_clip);
  // Moves on only from the buying step, 14 to 15; a purchase at another step leaves the tutorial
  // where it is.
  if (DB::TutorialStep() == kTutorialBuyStep) DB::SetTutorialStep(kTutorialBuyStep + 1);
}

}  // namespace game
