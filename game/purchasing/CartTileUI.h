#pragma once
// What product and furniture tiles of the store tab share: an amount chosen with plus and minus
// (never below 0), its total price, and the button that puts it into the cart.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/core/ClotheDataType.h"

namespace game {

class CartTileUI : public engine::Component {
 public:
  ClotheDataType productType = ClotheDataType::None;
  int amountToBuy = 1;
  float totalPrice = 0;

  engine::Handle<engine::Text> amountToBuyText, totalPriceText;
  engine::Handle<engine::Button> plusBtn, minusBtn, addToCart;

  void OnEnable() override;
  void OnDisable() override;

  void Plus();
  void Minus();
  // Puts the chosen amount into the cart and starts again from 1; an amount of 0 only warns.
  void AddToCart();
  void CalculatePrice();

 protected:
  // One unit of the amount: a box of a product, a piece of furniture.
  virtual float UnitPrice() const = 0;
  // The tutorial step that adding from this kind of tile completes.
  virtual int TutorialAddStep() const = 0;
  void SetAmount(int amount);

 private:
  engine::ListenerId plus_ = 0, minus_ = 0, add_ = 0;
};

}  // namespace game
