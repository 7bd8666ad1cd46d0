#pragma once
// The bag-design row of the grow tab: the licence for the shop's own bags, bought once behind a
// store-level gate; once owned the row offers the design button, which opens the customization
// screen.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace game {

class DesignBtn : public engine::Component {
 public:
  int requiredStoreLvl = 0;
  int price = 0;

  engine::Handle<engine::Button> purchaseBtn, designBtn;
  engine::Handle<engine::GameObject> disableOnPurchase;  // shown until the licence is owned
  engine::Handle<engine::Text> requiredStoreLvlText, priceText;

  void OnEnable() override;
  void OnDisable() override;

  void Refresh();
  void Purchase();
  void OpenDesign();

 private:
  engine::ListenerId purchaseListener_ = 0, designListener_ = 0;
};

}  // namespace game
