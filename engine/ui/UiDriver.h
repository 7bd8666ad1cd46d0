#pragma once
// Drives the UI as a finger would, for tests and the autoplayer: taps widgets by their path
// ("ShopCanvas/Cart/BuyBtn"), drags, holds and releases named controls, sets the joystick and
// moves the touchpad. Everything goes through UiSystem's pointer input and the frame loop (each
// action steps the World by a frame or more), so a blocker or a hidden panel stops a driven tap
// exactly as it stops a real one. Actions on something missing or off screen log a warning and
// return false (or null).
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

namespace engine {

class GameObject;
class UiSystem;
class World;

class UiDriver {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  explicit UiDriver(World& world, float frame = kFrame) : world_(world), frame_(frame) {}

  UiSystem& ui();
  void Step(int frames = 1);

  // An active object by path: the first name is looked up among all objects, the rest below it.
  GameObject* Find(std::string_view path) const;
  // The visible centre of the object's rectangle in pixels, false when it is not on screen.
  bool CenterOf(std::string_view path, Vec2& centre);

  // Press and release at the object's centre, a frame each. Returns the widget the press reached
  // (null when a blocker or nothing took it, the object is not on screen, or the tap removed it).
  Widget* Tap(std::string_view path);
  Widget* TapAt(Vec2 pixels) { return PressAt(pixels, 1); }
  // Presses at the point, keeps the finger there for the given frames and lifts it (a frame).
  Widget* PressAt(Vec2 pixels, int frames);
  // Presses at the object's centre, moves by the given pixels over a few frames and releases.
  bool Drag(std::string_view path, Vec2 by, int steps = 5);
  // Drags a slider from its centre to the point of the value; false when it is missing, off
  // screen or covered (its value did not follow the finger).
  bool DragSlider(std::string_view path, float value);

  // Holds a named touch control with its own finger until Release.
  bool Hold(std::string_view control);
  bool Release(std::string_view control);
  // Puts a finger on the joystick at the axis value (each component -1..1) and keeps it there
  // until Release of the joystick's name.
  bool SetJoystick(Vec2 value, std::string_view name = "Joystick");
  // Swipes across the touchpad by the given pixels in one frame and lifts the finger.
  bool MoveTouchpad(Vec2 pixels, std::string_view name = "Touchpad");

 private:
  static constexpr PointerId kTapPointer = 1;
  Widget* Control(std::string_view name);
  bool ControlCenter(std::string_view name, Vec2& centre);
  PointerId FingerFor(std::string_view control);

  World& world_;
  float frame_;
  std::map<std::string, PointerId, std::less<>> fingers_;
  std::map<std::string, Vec2, std::less<>> held_;
};

}  // namespace engine
