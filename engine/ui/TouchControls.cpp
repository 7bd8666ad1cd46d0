/*
 * Merges finger and key input into named controls that game code polls. Widgets declare a control
 * when enabled and keep its index; their pointer handlers then press, move or release it, while
 * keys write to it by name. The down, up and clicked flags and the frame's movement last until
 * BeginFrame, which therefore has to run before a frame's input is fed in. Reads of a control that
 * is not live give zero or false.
 */
#include "engine/ui/TouchControls.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// ---- reading ----

namespace {
TouchControlRegistry& Registry() { return UiSystem::Get().controls(); }
const TouchControlRegistry::Control* LiveControl(std::string_view name) {
  TouchControlRegistry& r = Registry();
  // Find, unlike Get, adds no entry, so polling an unknown name leaves the registry as it was.
  TouchControlRegistry::Control* c = r.Find(name);
  return r.live(c) ? c : nullptr;
}
}  // namespace

Vec2 TouchControls::GetAxis(std::string_view name) {
  const auto* c = LiveControl(name);
  if (!c) return {};
  // A finger on the control overrides the keys even while it rests in the dead zone. Movement is
  // added on top, for surfaces that report travel and not a position.
  return (c->touchHolds > 0 ? c->touchAxis : c->keyAxis) + c->frameDelta;
}
bool TouchControls::GetButton(std::string_view name) {
  const auto* c = LiveControl(name);
  return c && c->held;
}
bool TouchControls::GetButtonDown(std::string_view name) {
  const auto* c = LiveControl(name);
  return c && c->down;
}
bool TouchControls::GetButtonUp(std::string_view name) {
  const auto* c = LiveControl(name);
  return c && c->up;
}
bool TouchControls::GetButtonClicked(std::string_view name) {
  const auto* c = LiveControl(name);
  return c && c->clicked;
}
void TouchControls::SetEnabled(bool on) {
  UiSystem& ui = UiSystem::Get();
  // The widgets' presses go first, because the registry's SetEnabled clears only its own state.
  if (!on && ui.controls().enabled()) ui.ReleaseTouchControls();
  ui.controls().SetEnabled(on);
}
bool TouchControls::enabled() { return Registry().enabled(); }

// ---- registry ----

TouchControlRegistry::Control& TouchControlRegistry::Get(std::string_view name) {
  if (auto it = byName_.find(name); it != byName_.end()) return controls_[static_cast<size_t>(it->second)];
  // Entries are never removed, so an index stays valid, but a new name may reallocate the vector
  // and leave references to older controls dangling.
  byName_.emplace(std::string(name), static_cast<int>(controls_.size()));
  controls_.emplace_back().name = name;
  return controls_.back();
}

TouchControlRegistry::Control* TouchControlRegistry::Find(std::string_view name) {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &controls_[static_cast<size_t>(it->second)];
}

int TouchControlRegistry::Declare(std::string_view name, Widget& source) {
  Control& c = Get(name);
  // Widgets may share a name; the count keeps the control live until the last of them is
  // undeclared.
  ++c.declarations;
  c.source.Reset(&source);
  return byName_.find(name)->second;
}

void TouchControlRegistry::Undeclare(int index) {
  Control& c = at(index);
  if (c.declarations > 0) --c.declarations;
}

void TouchControlRegistry::BeginFrame() {
  for (Control& c : controls_) {
    c.down = c.up = c.clicked = false;
    c.frameDelta = {};
  }
}

void TouchControlRegistry::Refresh(Control& c) {
  // Finger and key form one held state, and an edge is set only when it changes: a finger landing
  // while the key is down raises no second down. A press and release within one frame leave both
  // down and up set.
  const bool held = c.touchHolds > 0 || c.keyHeld;
  if (held == c.held) return;
  c.held = held;
  (held ? c.down : c.up) = true;
}

void TouchControlRegistry::Press(Control& c) {
  if (!enabled_) return;
  ++c.touchHolds;
  Refresh(c);
}

void TouchControlRegistry::Release(Control& c) {
  // SetEnabled(false) may have zeroed the count before a widget lets go, so a late release must
  // not take it below zero.
  if (c.touchHolds == 0) return;
  --c.touchHolds;
  // With several fingers on controls of one name, the axis survives until the last lifts.
  if (c.touchHolds == 0) c.touchAxis = {};
  Refresh(c);
}

void TouchControlRegistry::Click(Control& c) {
  if (enabled_) c.clicked = true;
}

void TouchControlRegistry::SetKey(std::string_view name, bool down) {
  if (!enabled_) return;
  Control& c = Get(name);
  if (c.keyHeld == down) return;
  c.keyHeld = down;
  if (!down) c.clicked = true;  // a key press and release is a click
  Refresh(c);
}

void TouchControlRegistry::SetKeyAxis(std::string_view name, Vec2 value) {
  if (!enabled_) return;
  const float length = value.Length();
  // Two keys at once give (1, 1), of length 1.41, which becomes about (0.71, 0.71), so diagonals
  // are no faster. Shorter values pass unchanged.
  Get(name).keyAxis = length > 1 ? value / length : value;
}

void TouchControlRegistry::SetEnabled(bool on) {
  enabled_ = on;
  if (on) return;
  // What was held is dropped without an up edge, and edges already set this frame are wiped too.
  for (Control& c : controls_) {
    c.touchHolds = 0;
    c.keyHeld = false;
    c.held = c.down = c.up = c.clicked = false;
    c.touchAxis = c.keyAxis = c.frameDelta = {};
  }
}

// ---- widgets ----

void TouchControl::OnEnable() {
  Widget::OnEnable();
  index_ = UiSystem::Get().controls().Declare(controlName_, *this);
}

void TouchControl::OnDisable() {
  Widget::OnDisable();
  // Must come before index_ is reset: the release reaches the registry through control(), which is
  // null once index_ is -1.
  OnReleased();
  if (index_ >= 0) UiSystem::Get().controls().Undeclare(index_);
  index_ = -1;
}

TouchControlRegistry::Control* TouchControl::control() {
  // Looked up on each call and not stored, as the registry's entries move when its vector grows.
  return index_ >= 0 ? &UiSystem::Get().controls().at(index_) : nullptr;
}

bool TouchControl::accepting() { return UiSystem::Get().controls().enabled(); }

void TouchButton::OnPointerDown(const PointerEvent&) {
  // pressed_ limits the button to one hold, so a second finger on it adds nothing that would need
  // its own release.
  if (pressed_ || !accepting()) return;
  if (auto* c = control()) {
    pressed_ = true;
    ShowPressed(true, gameObject().GetComponent<Graphic>());
    UiSystem::Get().controls().Press(*c);
  }
}

void TouchButton::OnPointerUp(const PointerEvent&) { OnReleased(); }

void TouchButton::OnPointerClick(const PointerEvent&) {
  if (auto* c = control()) UiSystem::Get().controls().Click(*c);
}

void TouchButton::OnReleased() {
  // Pointer up and disabling both lead here; the flag makes sure the hold is given back once.
  if (!pressed_) return;
  pressed_ = false;
  ShowPressed(false, gameObject().GetComponent<Graphic>());
  if (auto* c = control()) UiSystem::Get().controls().Release(*c);
}

// ---- joystick ----

void Joystick::OnPointerDown(const PointerEvent& e) {
  if (!accepting()) return;
  if (auto* c = control(); c && !held_) {
    held_ = true;
    UiSystem::Get().controls().Press(*c);
  }
  // The stick deflects on the press itself, without waiting for a drag.
  Follow(e.position);
}

void Joystick::OnDrag(const PointerEvent& e) {
  if (held_) Follow(e.position);
}

void Joystick::Follow(Vec2 pixels) {
  const RectTransform& rect = RectOf(gameObject());
  const Vec2 local = ScreenToLocal(pixels);
  // Offset from the centre of the rectangle, not from its pivot.
  const Vec2 centre{(0.5f - rect.pivot.x) * rect.size().x, (0.5f - rect.pivot.y) * rect.size().y};
  // A 200 by 300 rectangle has radius 100: a finger 50 right of the centre gives 0.5, and one 150
  // away is clamped to 1.
  const float radius = 0.5f * std::min(rect.size().x, rect.size().y);
  Vec2 v = radius > 0 ? (local - centre) / radius : Vec2{};
  const float length = v.Length();
  if (length > 1) v = v / length;
  // The dead zone silences the axis only; the handle below still follows v. Past it the value is
  // not rescaled, so it steps from 0 to just over deadZone.
  value_ = length > deadZone ? v : Vec2{};
  if (auto* c = control()) c->touchAxis = value_;
  if (RectTransform* h = handle.get()) h->anchoredPosition = v * radius;
}

void Joystick::OnReleased() {
  value_ = {};
  if (RectTransform* h = handle.get()) h->anchoredPosition = {};
  if (!held_) return;
  held_ = false;
  if (auto* c = control()) UiSystem::Get().controls().Release(*c);
}

// ---- touchpad ----

void Touchpad::OnPointerDown(const PointerEvent&) {
  if (held_ || !accepting()) return;
  if (auto* c = control()) {
    held_ = true;
    UiSystem::Get().controls().Press(*c);
  }
}

void Touchpad::OnDrag(const PointerEvent& e) {
  if (held_) AddMovement(e.delta);
}

void Touchpad::AddMovement(Vec2 pixels) {
  auto* c = control();
  // No hold is required, which lets mouse movement come in without a press.
  if (!c || !accepting()) return;
  const RectTransform& rect = RectOf(gameObject());
  const float scale = rect.canvas() ? rect.canvas()->scaleFactor() : 1;
  // Dividing by the canvas scale turns screen pixels into reference pixels: 50 pixels at scale 2
  // and sensitivity 1 add 0.25. Moves within one frame add up.
  c->frameDelta += pixels * (sensitivity / (scale * kReferencePixelsPerUnit));
}

void Touchpad::OnReleased() {
  if (!held_) return;
  held_ = false;
  if (auto* c = control()) UiSystem::Get().controls().Release(*c);
}

}  // namespace engine
