#pragma once
// On-screen touch controls, read by name: the axes "Joystick" (movement, each component -1..1)
// and "Touchpad" (looking: how far the finger moved this frame, in hundreds of reference
// pixels times the pad's sensitivity), and named buttons ("Interact", "JumpBtn", "SprintBtn",
// "CrouchBtn" and any other a canvas declares) with down, held, up and clicked this frame.
// Each finger drives the control it pressed, so walking and looking work at the same time.
// The desktop's keys and mouse feed the same controls (see UiSystem's input calls).
//
// A control is live while some enabled widget declares its name and the control system is on.
// Switching the system off releases everything held and leaves no axis or button live.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widget.h"

namespace engine {

// What game code reads.
struct TouchControls {
  static Vec2 GetAxis(std::string_view name);
  static bool GetButton(std::string_view name);         // held
  static bool GetButtonDown(std::string_view name);     // went down this frame
  static bool GetButtonUp(std::string_view name);       // went up this frame
  static bool GetButtonClicked(std::string_view name);  // pressed and released on it, this frame
  static void SetEnabled(bool enabled);
  static bool enabled();
};

class TouchControlRegistry {
 public:
  struct Control {
    std::string name;
    int declarations = 0;
    int touchHolds = 0;
    bool keyHeld = false;
    bool held = false, down = false, up = false, clicked = false;
    Vec2 touchAxis, keyAxis, frameDelta;
    Handle<Widget> source;  // the widget that declared it last (the touchpad takes mouse looks)
  };

  int Declare(std::string_view name, Widget& source);
  void Undeclare(int index);
  Control* Find(std::string_view name);
  // A control by index, for its declaring widget.
  Control& at(int index) { return controls_[static_cast<size_t>(index)]; }

  // Clears this frame's edges and movements (at the start of a frame).
  void BeginFrame();
  void Press(Control& c);
  void Release(Control& c);
  // Released over the widget that held it.
  void Click(Control& c);
  void SetKey(std::string_view name, bool down);
  void SetKeyAxis(std::string_view name, Vec2 value);

  bool live(const Control* c) const { return c && enabled_ && c->declarations > 0; }
  bool enabled() const { return enabled_; }
  // Off: every hold and axis is dropped (the router releases the widgets' presses).
  void SetEnabled(bool on);

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  Control& Get(std::string_view name);
  void Refresh(Control& c);

  std::vector<Control> controls_;
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> byName_;
  bool enabled_ = true;
};

// Common base of the widgets that drive a named control.
class TouchControl : public Widget {
 public:
  explicit TouchControl(std::string name) : controlName_(std::move(name)) {}
  const std::string& controlName() const { return controlName_; }
  void OnEnable() override;
  void OnDisable() override;

 protected:
  TouchControlRegistry::Control* control();
  bool accepting();  // the control system is on

 private:
  std::string controlName_;
  int index_ = -1;
};

// A button held by a finger (or its key on a desktop).
class TouchButton : public TouchControl {
 public:
  explicit TouchButton(std::string name) : TouchControl(std::move(name)) {}
  bool pressed() const { return pressed_; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnReleased() override;

 private:
  bool pressed_ = false;
};

// A fixed stick: the axis is the finger's offset from the centre over the radius (half the
// rectangle's smaller side), clamped to length 1, and 0 inside the dead zone. An optional handle
// rectangle follows the finger for drawing.
class Joystick : public TouchControl {
 public:
  explicit Joystick(std::string name = "Joystick") : TouchControl(std::move(name)) {}
  float deadZone = 0.1f;
  Handle<RectTransform> handle;

  Vec2 value() const { return value_; }
  bool DragsAtOnce() const override { return true; }
  bool TakesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent&) override { OnReleased(); }
  void OnReleased() override;

 private:
  void Follow(Vec2 pixels);
  Vec2 value_;
  bool held_ = false;
};

// A look surface: movement of the finger across it. A press on it also reaches the scene, so
// objects can be tapped where the pad lies (a tap is a press released without a drag).
class Touchpad : public TouchControl {
 public:
  static constexpr float kReferencePixelsPerUnit = 100;
  explicit Touchpad(std::string name = "Touchpad") : TouchControl(std::move(name)) {}
  float sensitivity = 1;

  bool DragsAtOnce() const override { return true; }
  bool TakesDrag() const override { return true; }
  bool PassesPressToScene() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent&) override { OnReleased(); }
  void OnReleased() override;
  // Movement in screen pixels from a finger or the mouse.
  void AddMovement(Vec2 pixels);

 private:
  bool held_ = false;
};

}  // namespace engine
