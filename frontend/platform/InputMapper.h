#pragma once
// SDL events to the game's touch controls. The keyboard and mouse stand in for the screen:
// WASD or the arrows are the joystick, a right-button drag (or any motion while the pointer is
// locked with Tab) is the touchpad, a left click is a tap, E, Space, Shift and C are the
// "Interact", "JumpBtn", "SprintBtn" and "CrouchBtn" buttons, Esc is "Pause". Fingers on a real
// touch screen come through as touches. Positions are pixels from the bottom-left corner.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

namespace frontend {

struct ControlState {
  struct Button {
    std::string_view name;
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
  };
  struct Touch {
    enum class Phase { Began, Moved, Ended };
    long long id = 0;
    engine::Vec2 position;
    Phase phase = Phase::Began;
  };

  engine::Vec2 joystick;  // each axis -1..1, at most unit length
  engine::Vec2 touchpad;  // look movement this frame, pixels
  std::array<Button, 5> buttons{{{"Interact"}, {"JumpBtn"}, {"SprintBtn"}, {"CrouchBtn"}, {"Pause"}}};
  // The primary pointer (left mouse button).
  engine::Vec2 pointer;
  bool pointerHeld = false;
  std::vector<engine::Vec2> taps;  // pointer releases this frame
  std::vector<Touch> touches;      // finger changes this frame

  const Button* Find(std::string_view name) const;
};

class InputMapper {
 public:
  // Sizes for turning window coordinates into drawable pixels.
  void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  // Clears this frame's edges, movements, taps and touches.
  void BeginFrame();
  void Handle(const SDL_Event& event);
  const ControlState& state() const { return state_; }
  bool pointerLocked() const { return pointerLocked_; }

 private:
  engine::Vec2 ToPixels(float windowX, float windowY) const;
  void SetButton(int index, bool down);
  void UpdateJoystick();

  ControlState state_;
  std::array<bool, 4> directions_{};  // up, down, left, right
  bool lookDrag_ = false;
  bool pointerLocked_ = false;
  float scaleX_ = 1, scaleY_ = 1;
  int drawableWidth_ = 1, drawableHeight_ = 1;
};

}  // namespace frontend
