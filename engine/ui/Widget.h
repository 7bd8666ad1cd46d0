#pragma once
// Base of everything on a canvas that reacts to presses: buttons, sliders, text inputs, scroll
// lists and the touch controls. A press goes to the topmost raycast-target graphic under it and
// from there to the nearest widget on that graphic's object or above it that takes presses;
// drags go to the nearest widget that takes drags (a scroll list around a button takes the drag
// once the finger has moved past the drag threshold, and the button then gets no click).
//
// Subclasses that override OnEnable, OnDisable or Awake call the Widget version too.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

using PointerId = std::int64_t;

struct PointerEvent {
  PointerId pointer = 0;
  Vec2 position;       // pixels, origin at the bottom left
  Vec2 delta;          // pixels moved since the previous event of this pointer
  Vec2 pressPosition;  // where the press began
};

class Widget : public Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual bool TakesPress() const { return true; }
  virtual bool TakesDrag() const { return false; }
  // Drags from the first movement, without the threshold (joystick, slider, touchpad).
  virtual bool DragsAtOnce() const { return false; }
  // The press is also offered to the scene's tap targets (the look touchpad).
  virtual bool PassesPressToScene() const { return false; }

  virtual void OnPointerDown(const PointerEvent&) {}
  // The pointer was released or the press was taken over by a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  // Released over the widget it was pressed on.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual bool TakesScroll() const { return false; }
  virtual void OnScroll(float /*amount*/) {}
  // The widget lost every press and drag it held (it was switched off, or the touch controls were).
  virtual void OnReleased() {}

  // How a pressed button shows it: darker and sunk a little, label and icon with it.
  static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
  static constexpr float kPressedScale = 0.93f;
  void ShowPressed(bool pressed, class Graphic* graphic);

  // A point in pixels as a position inside this widget's rectangle, in its own units measured
  // from the rectangle's pivot.
  Vec2 ScreenToLocal(Vec2 pixels) const;
};

}  // namespace engine
