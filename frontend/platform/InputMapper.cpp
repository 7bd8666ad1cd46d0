#include "frontend/platform/InputMapper.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace frontend {

namespace {

enum ButtonIndex { kInteract, kJump, kSprint, kCrouch, kPause };
enum Direction { kUp, kDown, kLeft, kRight };

int ButtonFor(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_E: return kInteract;
    case SDL_SCANCODE_SPACE: return kJump;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return kSprint;
    case SDL_SCANCODE_C: return kCrouch;
    case SDL_SCANCODE_ESCAPE: return kPause;
    default: return -1;
  }
}

int DirectionFor(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_UP: return kUp;
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_DOWN: return kDown;
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT: return kLeft;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT: return kRight;
    default: return -1;
  }
}

}  // namespace

const ControlState::Button* ControlState::Find(std::string_view name) const {
  for (const Button& b : buttons)
    if (b.name == name) return &b;
  return nullptr;
}

void InputMapper::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return;
  scaleX_ = static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
  scaleY_ = static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
  drawableWidth_ = drawableWidth;
  drawableHeight_ = drawableHeight;
}

engine::Vec2 InputMapper::ToPixels(float windowX, float windowY) const {
  return {windowX * scaleX_, static_cast<float>(drawableHeight_) - windowY * scaleY_};
}

void InputMapper::BeginFrame() {
  for (auto& b : state_.buttons) b.pressed = b.released = false;
  state_.touchpad = {};
  state_.taps.clear();
  state_.touches.clear();
}

void InputMapper::SetButton(int index, bool down) {
  ControlState::Button& b = state_.buttons[static_cast<size_t>(index)];
  if (b.held == down) return;
  b.held = down;
  (down ? b.pressed : b.released) = true;
}

void InputMapper::UpdateJoystick() {
  engine::Vec2 v{(directions_[kRight] ? 1.0f : 0.0f) - (directions_[kLeft] ? 1.0f : 0.0f),
                 (directions_[kUp] ? 1.0f : 0.0f) - (directions_[kDown] ? 1.0f : 0.0f)};
  state_.joystick = v.Length() > 1 ? v.Normalized() : v;
}

void InputMapper::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      const SDL_Scancode key = event.key.keysym.scancode;
      if (down && event.key.repeat) return;
      if (const int d = DirectionFor(key); d >= 0) {
        directions_[static_cast<size_t>(d)] = down;
        UpdateJoystick();
      } else if (const int b = ButtonFor(key); b >= 0) {
        SetButton(b, down);
      } else if (key == SDL_SCANCODE_TAB && down) {
        pointerLocked_ = !pointerLocked_;
        SDL_SetRelativeMouseMode(pointerLocked_ ? SDL_TRUE : SDL_FALSE);
      }
      return;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // fingers arrive as touches
      state_.pointer = ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      if (lookDrag_ || pointerLocked_)
        state_.touchpad += engine::Vec2{static_cast<float>(event.motion.xrel) * scaleX_,
                                        -static_cast<float>(event.motion.yrel) * scaleY_};
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.button == SDL_BUTTON_RIGHT) lookDrag_ = down;
      if (event.button.button != SDL_BUTTON_LEFT) return;
      state_.pointer = ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      state_.pointerHeld = down;
      if (!down) state_.taps.push_back(state_.pointer);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are 0..1 of the window, from the top-left corner.
      const ControlState::Touch::Phase phase =
          event.type == SDL_FINGERDOWN     ? ControlState::Touch::Phase::Began
          : event.type == SDL_FINGERMOTION ? ControlState::Touch::Phase::Moved
                                           : ControlState::Touch::Phase::Ended;
      state_.touches.push_back({static_cast<long long>(event.tfinger.fingerId),
                                {event.tfinger.x * static_cast<float>(drawableWidth_),
                                 (1 - event.tfinger.y) * static_cast<float>(drawableHeight_)},
                                phase});
      return;
    }
    default: return;
  }
}

}  // namespace frontend
