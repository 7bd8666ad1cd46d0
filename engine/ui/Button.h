#pragma once
// A button: a tap (pressed and released on it) raises onClick while it is interactable. A
// button that is not interactable still takes presses, so nothing behind it gets them.
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget {
 public:
  enum class State { Normal, Pressed, Disabled };
  static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  UiEvent<> onClick;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // The graphic tinted by the button's state (this object's graphic unless set).
  void SetTargetGraphic(Graphic* graphic);
  State state() const;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnReleased() override;

 private:
  void ShowState();
  Handle<Graphic> target_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
