/*
 * Turns SDL keyboard, mouse and touch events into calls on the UiSystem, as named controls, a
 * joystick axis, pointers, look movement or text. Positions are converted to drawable pixels with
 * the origin at the bottom left, using the sizes from the latest SetSizes call. Key state, the
 * held mouse button and the pointer lock persist between events and decide what the next one
 * means. FollowTextFocus runs separately, once the UI has settled which input has focus.
 */
#include "frontend/platform/InputMapper.h"

#include <SDL2/SDL.h>

#include "engine/ui/UiSystem.h"

namespace frontend {

namespace {

// The values index `directions_`, so they must stay consecutive from 0.
enum Direction { kUp, kDown, kLeft, kRight };

const char* ControlFor(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_E: return "Interact";
    case SDL_SCANCODE_SPACE: return "JumpBtn";
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return "SprintBtn";
    case SDL_SCANCODE_C: return "CrouchBtn";
    case SDL_SCANCODE_ESCAPE: return "Pause";
    default: return nullptr;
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

void InputMapper::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  // Unusable sizes are ignored: the last good scale stays in force and nothing is divided by zero.
  if (windowWidth <= 0 || windowHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return;
  scaleX_ = static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
  scaleY_ = static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
  drawableWidth_ = drawableWidth;
  drawableHeight_ = drawableHeight;
}

// The scale covers displays where a window unit is several pixels, and y is flipped because SDL
// counts from the top. At scale 2 and a drawable height of 1200, window y 100 becomes 1000.
engine::Vec2 InputMapper::ToPixels(float windowX, float windowY) const {
  return {windowX * scaleX_, static_cast<float>(drawableHeight_) - windowY * scaleY_};
}

void InputMapper::Key(const SDL_Event& event, engine::UiSystem& ui) {
  const bool down = event.type == SDL_KEYDOWN;
  const SDL_Scancode key = event.key.keysym.scancode;
  // The typing branch returns for all keys, so letters such as W or E do not also move or
  // interact.
  if (ui.focusedInput()) {  // typing: the characters arrive as text events
    if (down && key == SDL_SCANCODE_BACKSPACE) ui.Backspace();
    if (down && (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER)) ui.Submit();
    return;
  }
  // Checked after the typing branch: holding Backspace keeps deleting, while a held control key is
  // reported once.
  if (event.key.repeat) return;
  // DirectionFor gives -1 for other keys. The test has to be `>= 0`, since kUp is 0.
  if (const int d = DirectionFor(key); d >= 0) {
    directions_[static_cast<size_t>(d)] = down;
    // Built from all four held keys, so opposite keys cancel out and releasing one of them
    // restores the other. W with D gives (1, 1), which is shortened to about (0.71, 0.71) so that
    // diagonals are no stronger than straight directions.
    engine::Vec2 v{(directions_[kRight] ? 1.0f : 0.0f) - (directions_[kLeft] ? 1.0f : 0.0f),
                   (directions_[kUp] ? 1.0f : 0.0f) - (directions_[kDown] ? 1.0f : 0.0f)};
    ui.KeyAxis("Joystick", v.Length() > 1 ? v.Normalized() : v);
  } else if (const char* control = ControlFor(key)) {
    ui.KeyControl(control, down);
  } else if (key == SDL_SCANCODE_TAB && down) {
    pointerLocked_ = !pointerLocked_;
    SDL_SetRelativeMouseMode(pointerLocked_ ? SDL_TRUE : SDL_FALSE);
  }
}

void InputMapper::FollowTextFocus(const engine::UiSystem& ui) {
  const bool typing = ui.focusedInput() != nullptr;
  // SDL's text input is switched only when the focus changes, though this runs once per frame.
  if (typing_ == typing) return;
  typing_ = typing;
  typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void InputMapper::Handle(const SDL_Event& event, engine::UiSystem& ui) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: Key(event, ui); return;
    case SDL_TEXTINPUT:
      if (ui.focusedInput()) ui.TypeText(event.text.text);
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // fingers arrive as themselves
      // A locked pointer has no useful position, so `mouse_` keeps its last value until a left
      // click sets it.
      if (!pointerLocked_)
        mouse_ = ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      // Looking takes precedence over dragging: while the right button is held or the pointer is
      // locked, motion turns the view and a held left press gets no move. The y movement is
      // negated because SDL's y grows downwards.
      if (lookDrag_ || pointerLocked_)
        ui.Look({static_cast<float>(event.motion.xrel) * scaleX_,
                 -static_cast<float>(event.motion.yrel) * scaleY_});
      else if (mouseHeld_)
        ui.PointerMove(kMousePointer, mouse_);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.button == SDL_BUTTON_RIGHT) lookDrag_ = down;
      // Other buttons stop here, after the right one has set `lookDrag_`. A press while already
      // held, or a release without a press, is dropped too, so PointerDown and PointerUp
      // alternate.
      if (event.button.button != SDL_BUTTON_LEFT || mouseHeld_ == down) return;
      // With the pointer locked the crosshair, the screen's centre, is what the mouse points at.
      mouse_ = pointerLocked_
                   ? engine::Vec2{drawableWidth_ * 0.5f, drawableHeight_ * 0.5f}
                   : ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      mouseHeld_ = down;
      down ? ui.PointerDown(kMousePointer, mouse_) : ui.PointerUp(kMousePointer, mouse_);
      return;
    }
    // Scrolls at the last stored mouse position.
    case SDL_MOUSEWHEEL: ui.Scroll(mouse_, event.wheel.preciseY); return;
    // A finger at y 0.25 on a drawable 800 pixels high lands at 600 from the bottom.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are 0..1 of the window, from the top-left corner.
      const engine::Vec2 p{event.tfinger.x * static_cast<float>(drawableWidth_),
                           (1 - event.tfinger.y) * static_cast<float>(drawableHeight_)};
      // The same finger maps to the same pointer through down, move and up, so the UI can follow
      // several fingers at once.
      const long long pointer = 1 + static_cast<long long>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN)
        ui.PointerDown(pointer, p);
      else if (event.type == SDL_FINGERMOTION)
        ui.PointerMove(pointer, p);
      else
        ui.PointerUp(pointer, p);
      return;
    }
    default: return;
  }
}

}  // namespace frontend
