#pragma once
// The open/closed sign by the entrance. Open, it shows the shop trigger that admits customers;
// closed (as every shop day starts), it hides it and nobody enters.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"
#include "game/stock/Item.h"

namespace game {

class OpClShopItem : public Item {
 public:
  static constexpr std::string_view kOpenState = "Open";
  static constexpr std::string_view kCloseState = "Close";

  engine::Handle<engine::GameObject> touchInputObject;
  engine::Handle<engine::GameObject> shopTrigger;
  engine::Handle<engine::Animator> meshAnim;
  bool isShopOpen = false;
  engine::Handle<engine::GameObject> openShopBtn;  // the general canvas's open-shop button

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  OpClShopItem* GetOpClShopItem() { return this; }
  void OnItemCrosshair(Item* item);
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }
  void SetTouchInput(bool activeStatus) { SetObjectActive(touchInputObject, activeStatus); }
  void Interact() override;

 private:
  engine::ListenerId buttonListener_ = 0;
};

}  // namespace game
