#pragma once
// SDL events to the game's UI and touch controls. The keyboard and mouse stand in for the
// screen: WASD or the arrows are the "Joystick", a right-button drag (or any motion while the
// pointer is locked with Tab) moves the "Touchpad", the left button is a finger, E, Space,
// Shift and C hold "Interact", "JumpBtn", "SprintBtn" and "CrouchBtn", Esc holds "Pause", the
// wheel scrolls lists. Fingers on a real touch screen are pointers of their own. While a text
// input has the focus, keys type into it instead, and a touch device shows its own keyboard.
#include <array>
#include <optional>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {
class UiSystem;
}

namespace frontend {

class InputMapper {
 public:
  static constexpr long long kMousePointer = 0;  // fingers are 1 + their SDL finger id

  // Sizes for turning window coordinates into drawable pixels.
  void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  void Handle(const SDL_Event& event, engine::UiSystem& ui);
  // Text events are on only while a text input has the focus: turning them on is what raises
  // the system's on-screen keyboard on a phone.
  void FollowTextFocus(const engine::UiSystem& ui);

 private:
  engine::Vec2 ToPixels(float windowX, float windowY) const;
  void Key(const SDL_Event& event, engine::UiSystem& ui);

  std::array<bool, 4> directions_{};  // up, down, left, right
  bool lookDrag_ = false;
  bool pointerLocked_ = false;
  bool mouseHeld_ = false;
  std::optional<bool> typing_;  // unknown until the first frame
  engine::Vec2 mouse_;
  float scaleX_ = 1, scaleY_ = 1;
  int drawableWidth_ = 1, drawableHeight_ = 1;
};

}  // namespace frontend
