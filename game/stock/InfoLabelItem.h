#pragma once
// The tappable part of a price label: opens the price panel for the product the label prices.
#include "engine/core/Handle.h"
#include "game/stock/Item.h"

namespace game {

class ClotheData;

class InfoLabelItem : public Item {
 public:
  engine::Handle<engine::GameObject> touchInputObject;
  engine::Handle<ClotheData> product;  // set by the rack

  void OnEnable() override;
  void OnDisable() override;

  void OnItemCrosshair(Item* item);
  void Interact() override;
  void SetTouchInput(bool activeStatus) { SetObjectActive(touchInputObject, activeStatus); }
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }
};

}  // namespace game
