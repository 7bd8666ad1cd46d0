#pragma once
// One line of the cart: a product type with its amount and the sum of the prices added to it.
// The sum is kept in whole cents, so the line and the cart's total stay exactly what was added
// however many plus and minus taps went into them.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/core/ClotheDataType.h"

namespace game {

class CartItem : public engine::Component {
 public:
  ClotheDataType type = ClotheDataType::None;
  int amount = 0;
  float unitPrice = 0;  // of the latest change: its price over its count

  engine::Handle<engine::Text> nameText, priceText, amountText;
  engine::Handle<engine::Button> minusBtn, plusBtn;

  void OnEnable() override;
  void OnDisable() override;

  void UpdateData(ClotheDataType productType, int count, float price);

  ClotheDataType GetItemType() const { return type; }
  float GetItemPrice() const { return static_cast<float>(priceCents_) / 100.0f; }
  std::int64_t GetItemPriceCents() const { return priceCents_; }
  int GetItemCount() const { return amount; }

  // An amount of money in whole cents, rounded as the till rounds (halves to even).
  static std::int64_t ToCents(float price);

 private:
  void Change(int count);

  std::int64_t priceCents_ = 0;
  engine::ListenerId minus_ = 0, plus_ = 0;
};

}  // namespace game
