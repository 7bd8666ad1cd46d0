#pragma once
// The cart of the store tab: one line per product type in the order first added, the total and
// the count, reset and buy. Buying takes the total from the cash and hands the lines to the
// deliveries in the same frame. The cart lives on screen only: it is not saved.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/core/ClotheDataType.h"

namespace game {

class CartItem;

class StorePanelUI : public engine::Component {
 public:
  static constexpr int kTutorialBuyStep = 14;

  engine::Handle<engine::Button> BuyBtn, ResetBtn;
  engine::Handle<engine::Text> totalPriceText, totalCountText;
  std::string cartItemResPath = "Gameplay/UI/Shop/Store/CartItem";
  engine::Handle<engine::GameObject> cartItemsContainer;
  std::vector<engine::Handle<CartItem>> cartData;  // in the order each type was first added
  float totalPrice = 0;
  int totalCount = 0;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // A tile's or a line's change: count may be negative, price is its signed price.
  void UpdateCart(ClotheDataType type, int count, float price);
  void CalculateCart();
  void OnReset(bool playSound);
  void OnBuyBtn();

 private:
  CartItem* LineFor(ClotheDataType type);
  std::int64_t totalCents_ = 0;
  engine::ListenerId buy_ = 0, reset_ = 0;
};

}  // namespace game
