#pragma once
// The store room's own Place and Take buttons: put the top of the carry stack into the aimed
// stock box, or take the box's top item onto the stack.
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace game {

class Item;
class Pl_InteractionsManager;
class StockBox;
class StockItem;

class StoreRoomInteraction : public engine::Component {
 public:
  static constexpr std::string_view kStackFullMessage = "Stack is full";
  static constexpr std::string_view kBoxEmptyMessage = "All Products Taken";
  static constexpr std::string_view kWrongBoxMessage = "Can't Place Here, Use {0} Box";

  engine::Handle<engine::Button> placeButton, takeButton;
  engine::Handle<StockItem> stockItem;  // the stock box aimed at
  engine::Handle<StockBox> stockBox;
  engine::Handle<Pl_InteractionsManager> p_InteractionsManager;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnItemInteract(Item* item);
  void OnPlaceTapped();
  void OnTakeTapped();

 private:
  Pl_InteractionsManager* Hands();
  void RefreshButtons();
};

}  // namespace game
