#pragma once
// A tool tile of the store tab. Tools are not delivered: buying the mop gives the shop a fresh
// one at once; its buy button shows only while the shop has none.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/core/Enums.h"

namespace game {

// Buys a shop tool at `cost`: refused, with the reason on the message strip, when the cash falls
// short; a bought mop waits at its home, unworn. The tile and the autoplayer both buy this way.
bool BuyShopTool(ItemType type, int cost);

class ItemUI : public engine::Component {
 public:
  engine::Handle<engine::Button> purchaseButton;
  engine::Handle<engine::GameObject> ownedMark;  // shown in the button's place while the tool is owned
  int purchaseAmmount = 0;                       // cash
  ItemType itemType = ItemType::Mop;
  engine::Handle<engine::Text> costText;

  void OnEnable() override;
  void OnDisable() override;

  void Purchase();
  void Refresh();

 private:
  engine::ListenerId listener_ = 0;
};

}  // namespace game
