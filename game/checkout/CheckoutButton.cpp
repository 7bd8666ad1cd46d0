/*
 * Announces that the player leaves the till, then hides the object it sits on. The tap listener is
 * added on enable and removed by its stored id on disable, so showing the button again does not
 * make one tap count twice.
 */
#include "game/checkout/CheckoutButton.h"

#include "engine/core/GameObject.h"
#include "game/checkout/TillFeedback.h"
#include "game/core/events/CheckoutEvents.h"

namespace game {

void CheckoutButton::OnEnable() {
  if (button) listener_ = button->onClick.AddListener([this] { OnTap(); });
}

void CheckoutButton::OnDisable() {
  if (button) button->onClick.RemoveListener(listener_);
  listener_ = 0;
}

void CheckoutButton::OnTap() {
  EventsManager::DOFireOnLeaveCheckoutCounter();
  gameObject().SetActive(false);
  PlaySfx(&SFX::click_clip);
}

}  // namespace game
