#pragma once
// The player's answer to analytics: asked once, at the very first start, in a small panel with
// Accept and Decline, and changed later with the settings' switch. "UserConsent" keeps 1 for
// agreed; until the player has answered the key is absent and nothing is recorded.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace game {

class UserConsent : public engine::Component {
 public:
  // The question (shown while unanswered) with its buttons; and the settings' switch with its
  // label. Either part may be absent.
  engine::Handle<engine::GameObject> consentPanel;
  engine::Handle<engine::Button> acceptBtn, declineBtn;
  engine::Handle<engine::Button> switchBtn;
  engine::Handle<engine::Text> switchTxt;

  static bool Answered();

  void OnEnable() override;
  void OnDisable() override;

  void Accept();
  void Decline();
  void Toggle();

 private:
  void Store(int agreed);
  void Show();

  engine::ListenerId acceptListener_ = 0, declineListener_ = 0, switchListener_ = 0;
};

}  // namespace game
