#pragma once
// The leave-till button of the gameplay canvas: a tap takes the player away from the till.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

namespace game {

class CheckoutButton : public engine::Component {
 public:
  engine::Handle<engine::Button> button;

  void OnEnable() override;
  void OnDisable() override;
  void OnTap();

 private:
  engine::ListenerId listener_ = 0;
};

}  // namespace game
