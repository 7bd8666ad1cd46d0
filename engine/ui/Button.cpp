/*
 * Turns pointer events into a pressed flag and a click callback, and passes changes of state to
 * the target graphic through ShowState.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

void Button::SetInteractable(bool on) {
  interactable_ = on;
  // Otherwise a button disabled in mid-press would come back as Pressed when enabled again.
  if (!on) pressed_ = false;
  ShowState();
}

void Button::SetTargetGraphic(Graphic* graphic) {
  // The old graphic would otherwise keep the disabled tint.
  if (Graphic* old = target_.get()) old->tint = Color::White();
  target_.Reset(graphic);
  ShowState();
}

Button::State Button::state() const {
  if (!interactable_) return State::Disabled;
  return pressed_ ? State::Pressed : State::Normal;
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable_) return;
  pressed_ = true;
  ShowState();
}

void Button::OnPointerUp(const PointerEvent&) { OnReleased(); }

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable_ && isActiveAndEnabled()) onClick.Invoke();
}

void Button::OnReleased() {
  pressed_ = false;
  ShowState();
}

void Button::ShowState() {
  if (!target_) target_.Reset(gameObject().GetComponent<Graphic>());
  Graphic* g = target_.get();
  ShowPressed(state() == State::Pressed, g);
  // Written last, so it stands whatever ShowPressed did to the graphic.
  if (g && state() == State::Disabled) g->tint = kDisabledTint;
}

}  // namespace engine
