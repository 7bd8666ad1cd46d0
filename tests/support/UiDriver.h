#pragma once
// Drives the UI as a finger would, for tests and the autoplayer: taps widgets by their path
// ("ShopCanvas/Cart/BuyBtn"), drags, holds and releases named controls, sets the joystick and
// moves the touchpad. Everything goes through UiSystem's pointer input and the frame loop, so a
// blocker or a hidden panel stops a driven tap exactly as it stops a real one.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/UiSystem.h"

namespace testing_support {

class UiDriver {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  explicit UiDriver(engine::World& world) : world_(world) {}

  engine::UiSystem& ui() { return world_.System<engine::UiSystem>(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world_.Step(kFrame);
  }

  // An active object by path: the first name is looked up among all objects, the rest below it.
  engine::GameObject* Find(std::string_view path) const {
    const auto slash = path.find('/');
    engine::GameObject* root = world_.Find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    engine::Transform* t = root->transform().Find(path.substr(slash + 1));
    return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
  }

  // The centre of the object's rectangle in pixels; fails the test when it is not on screen.
  engine::Vec2 CenterOf(std::string_view path) {
    ui().UpdateLayout();
    engine::GameObject* o = Find(path);
    auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !rect->visibleOnScreen()) {
      ADD_FAILURE() << "\"" << path << "\" is not on screen";
      return {-1, -1};
    }
    return rect->screenRect().Intersect(rect->clipRect()).center();
  }

  // Press and release at the object's centre, a frame each. Returns the widget the press
  // reached (null when a blocker or nothing took it).
  engine::Widget* Tap(std::string_view path) { return TapAt(CenterOf(path)); }
  engine::Widget* TapAt(engine::Vec2 p) {
    ui().UpdateLayout();
    engine::Widget* reached = ui().PressWidgetAt(p);
    ui().PointerDown(kTapPointer, p);
    Step();
    ui().PointerUp(kTapPointer, p);
    Step();
    return reached;
  }

  // Presses at the object's centre, moves by the given pixels over a few frames and releases.
  void Drag(std::string_view path, engine::Vec2 by, int steps = 5) {
    const engine::Vec2 from = CenterOf(path);
    ui().PointerDown(kTapPointer, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      ui().PointerMove(kTapPointer, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
      Step();
    }
    ui().PointerUp(kTapPointer, from + by);
    Step();
  }

  // Holds a named touch button with its own finger until Release.
  void Hold(std::string_view control) {
    const engine::Vec2 p = ControlCenter(control);
    const engine::PointerId id = FingerFor(control);
    ui().PointerDown(id, p);
    held_[std::string(control)] = p;
    Step();
  }
  void Release(std::string_view control) {
    auto it = held_.find(std::string(control));
    if (it == held_.end()) {
      ADD_FAILURE() << "\"" << control << "\" is not held";
      return;
    }
    ui().PointerUp(FingerFor(control), it->second);
    held_.erase(it);
    Step();
  }

  // Puts a finger on the joystick at the given axis value (each component -1..1) and keeps it there.
  void SetJoystick(engine::Vec2 value, std::string_view name = "Joystick") {
    const engine::Vec2 centre = ControlCenter(name);
    auto* stick = dynamic_cast<engine::Joystick*>(Source(name));
    if (!stick) return;
    const auto& rect = *stick->gameObject().GetComponent<engine::RectTransform>();
    const float radius = 0.5f * std::min(rect.screenRect().width, rect.screenRect().height);
    const engine::PointerId id = FingerFor(name);
    if (!held_.contains(std::string(name))) ui().PointerDown(id, centre);
    const engine::Vec2 p = centre + value * radius;
    ui().PointerMove(id, p);
    held_[std::string(name)] = p;
    Step();
  }

  // Swipes across the touchpad by the given pixels in one frame and lifts the finger.
  void MoveTouchpad(engine::Vec2 pixels, std::string_view name = "Touchpad") {
    const engine::Vec2 centre = ControlCenter(name);
    const engine::PointerId id = FingerFor(name);
    ui().PointerDown(id, centre);
    ui().PointerMove(id, centre + pixels);
    Step();
    ui().PointerUp(id, centre + pixels);
    Step();
  }

 private:
  static constexpr engine::PointerId kTapPointer = 1;

  engine::Widget* Source(std::string_view control) {
    auto* c = ui().controls().Find(control);
    engine::Widget* w = c ? c->source.get() : nullptr;
    if (!w || !w->isActiveAndEnabled()) ADD_FAILURE() << "no live control \"" << control << "\"";
    return w && w->isActiveAndEnabled() ? w : nullptr;
  }
  engine::Vec2 ControlCenter(std::string_view control) {
    ui().UpdateLayout();
    engine::Widget* w = Source(control);
    if (!w) return {-1, -1};
    return w->gameObject().GetComponent<engine::RectTransform>()->screenRect().center();
  }
  engine::PointerId FingerFor(std::string_view control) {
    auto [it, added] =
        fingers_.try_emplace(std::string(control), 10 + static_cast<engine::PointerId>(fingers_.size()));
    return it->second;
  }

  engine::World& world_;
  std::map<std::string, engine::PointerId> fingers_;
  std::map<std::string, engine::Vec2> held_;
};

}  // namespace testing_support
