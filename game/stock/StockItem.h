#pragma once
// The part of a store-room stock box the player aims at; the store room's own Place and Take
// buttons act on it.
#include <string>

#include "game/stock/Item.h"

namespace game {

class StockItem : public Item {
 public:
  engine::Handle<engine::GameObject> touchInputObject;

  void OnEnable() override;
  void OnDisable() override;

  void OnItemCrosshair(Item* item);
  void Interact() override {}
  void UpdateName(ClotheDataType product) { infoProduct = product; }
  void SetTouchInput(bool activeStatus) { SetObjectActive(touchInputObject, activeStatus); }
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }
};

}  // namespace game
