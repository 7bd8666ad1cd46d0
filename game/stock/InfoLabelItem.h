#pragma once
// The tappable part of a price label: opens the price panel for the product the label prices.
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/stock/Item.h"

namespace game {

class ClotheData;

class InfoLabelItem : public Item {
 public:
  engine::Handle<engine::GameObject> touchInputObject;
  engine::Handle<ClotheData> product;  // set by the rack
  // The one on-screen price-label button of the gameplay canvas, shared by every label.
  engine::Handle<engine::Button> priceLabelBtn;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { FindPriceLabelButton(); }

  void OnItemCrosshair(Item* item);
  void Interact() override;
  void SetTouchInput(bool activeStatus) { SetObjectActive(touchInputObject, activeStatus); }
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }

 private:
  engine::Button* FindPriceLabelButton();
};

}  // namespace game
