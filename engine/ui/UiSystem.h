#pragma once
// The UI of a World: canvases laid out to the screen, presses routed to widgets or, when no
// widget takes them, to the scene's tap targets, and the named touch controls.
//
// The front end (or a test) feeds input between frames through the calls below; they are
// queued and applied in order at the start of the next frame, so a control's down and up
// edges belong to one whole frame. After each frame, drawList() holds what to draw, back to
// front, each graphic carrying its pixel rectangle, clip rectangle, colour, text runs or fill.
// Screen positions are pixels with the origin at the bottom left (as Camera takes them); the
// screen's size is engine::Screen's.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/SceneTaps.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/WaypointIndicator.h"
#include "engine/ui/Widget.h"

namespace engine {

class InputField;

class UiSystem : public WorldSystem {
 public:
  static UiSystem& Get() { return World::Current().System<UiSystem>(); }

  // ---- input (queued until the next frame) ----
  void PointerDown(PointerId pointer, Vec2 pixels);
  void PointerMove(PointerId pointer, Vec2 pixels);
  void PointerUp(PointerId pointer, Vec2 pixels);
  void Scroll(Vec2 pixels, float amount);  // mouse wheel over a scroll list; positive scrolls up
  // Keyboard stand-ins for named controls: E for "Interact", WASD for "Joystick".
  void KeyControl(std::string_view control, bool down);
  void KeyAxis(std::string_view control, Vec2 value);
  // Mouse look, in pixels: moves the "Touchpad" as a finger on it would.
  void Look(Vec2 pixels);
  // Typing into the focused text input.
  void TypeText(std::string_view utf8);
  void Backspace();
  void Submit();

  // ---- text ----
  // How labels measure their text: an approximation headless, the fonts' own in a window.
  const TextMetrics& textMetrics() const { return textMetrics_; }
  std::uint64_t textMetricsRevision() const { return textMetricsRevision_; }
  void SetTextMetrics(TextMetrics metrics);

  // ---- state ----
  const std::vector<Graphic*>& drawList() const { return layout_.drawList(); }
  InputField* focusedInput() const { return focused_.get(); }
  const ScenePointer& scenePointer() const { return scene_; }
  TouchControlRegistry& controls() { return controls_; }
  SceneTapCache& sceneTaps() { return sceneTaps_; }
  // Shown waypoint indicators, for the front end.
  WaypointList& waypoints() { return waypoints_; }
  // Lays the canvases out now (the frame does it at its end); tests call it before aiming.
  void UpdateLayout();
  std::uint64_t layoutStamp() const { return layout_.stamp(); }
  // The topmost widget taking presses at the point, or null.
  Widget* PressWidgetAt(Vec2 pixels) const;
  // The object whose picture keeps a press at the point from the scene's tap targets (a panel,
  // a blocker, a button), or null when the press goes on to the scene.
  GameObject* SceneBlockerAt(Vec2 pixels) const;
  // Pixels a press travels before it drags (a list follows the finger only from there on).
  float DragThreshold() const;

  // ---- called by UI components ----
  CanvasLayout& layout() { return layout_; }
  void Focus(InputField* field);
  // Drops every press and drag the widget holds (it was switched off).
  void ReleaseWidget(Widget& widget);
  // Drops the presses held by touch controls (the control system went off).
  void ReleaseTouchControls();

  void FrameBegin() override;
  void FrameEnd() override;

 private:
  static bool PressGoesToScene(int hitNode, const Widget* press);
  struct InputEvent {
    enum class Kind { Down, Move, Up, Scroll, Key, KeyAxis, Look, Type, Backspace, Submit };
    Kind kind = Kind::Down;
    PointerId pointer = 0;
    Vec2 position;
    float amount = 0;
    bool down = false;
    std::string text;
  };
  struct Pointer {
    PointerId id = 0;
    Handle<Widget> press, drag;
    bool dragging = false;
    bool clickable = false;
    bool scene = false;
    bool travelled = false;  // went a drag's distance from where it pressed, at some moment
    Vec2 pressPosition, lastPosition;
  };

  void Queue(InputEvent::Kind kind, PointerId pointer = 0, Vec2 position = {}, float amount = 0,
             bool down = false, std::string_view text = {});
  void Apply(const InputEvent& e);
  void Down(PointerId id, Vec2 p);
  void Move(PointerId id, Vec2 p);
  void Up(PointerId id, Vec2 p);
  Pointer* FindPointer(PointerId id);
  void ReleasePointer(Pointer& ptr);
  void RefreshScenePointer();

  CanvasLayout layout_;
  TextMetrics textMetrics_;
  std::uint64_t textMetricsRevision_ = 1;
  TouchControlRegistry controls_;
  SceneTapCache sceneTaps_;
  WaypointList waypoints_;
  std::vector<InputEvent> queue_, applying_;
  std::vector<Pointer> pointers_;
  Handle<InputField> focused_;
  ScenePointer scene_;
  PointerId scenePointerId_ = -1;
  bool sceneHeld_ = false;
};

}  // namespace engine
