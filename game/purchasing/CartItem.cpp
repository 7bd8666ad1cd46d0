/*
 * Keeps the running amount and price of one cart line and shows them. Plus and minus do not change
 * the line themselves: they fire an add-to-cart event, and the numbers move only in UpdateData.
 */
#include "game/purchasing/CartItem.h"

#include <cmath>

#include "game/checkout/Money.h"
#include "game/core/LanguageUpdater.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/settings/SFX.h"

namespace game {

std::int64_t CartItem::ToCents(float price) {
  // Rounding after the multiplication removes float error: 19.99f times 100 is slightly below 1999
  // and still gives 1999.
  return std::llround(static_cast<double>(RoundMoney(price)) * 100.0);
}

void CartItem::OnEnable() {
  if (minusBtn) minus_ = minusBtn->onClick.AddListener([this] { Change(-1); });
  if (plusBtn) plus_ = plusBtn->onClick.AddListener([this] { Change(+1); });
}

void CartItem::OnDisable() {
  if (minusBtn) minusBtn->onClick.RemoveListener(minus_);
  if (plusBtn) plusBtn->onClick.RemoveListener(plus_);
  minus_ = plus_ = 0;
}

void CartItem::Change(int count) {
  EventsManager::DOFireOnAddToCart(type, count, static_cast<float>(count) * unitPrice);
  PlaySfx(&SFX::click_clip);
}

void CartItem::UpdateData(ClotheDataType productType, int count, float price) {
  type = productType;
  priceCents_ += ToCents(price);
  amount += count;
  // A change of -1 at -5.00 gives 5.00 again, and a count of 0 must not divide.
  if (count != 0) unitPrice = price / static_cast<float>(count);
  SetProductName(nameText, type);
  if (priceText) priceText->SetText(FormatMoney(GetItemPrice()));
  if (amountText) amountText->SetText(std::to_string(amount));
}

}  // namespace game
