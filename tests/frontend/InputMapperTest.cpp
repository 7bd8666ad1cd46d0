/*
 * Feeds hand-made SDL events to the input mapper and reads the result from the on-screen controls,
 * since keys, mouse and fingers all end up working the same joystick, touchpad and buttons. Events
 * go in through Send, and a frame is stepped before the controls are read. Three coordinate
 * systems meet here: mouse positions are in window points, finger positions are fractions of the
 * window, and the controls are laid out in screen pixels. SDL measures y from the top, the layout
 * from the bottom.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/UiSystem.h"
#include "frontend/platform/InputMapper.h"
#include "tests/support/TestWorld.h"

namespace frontend {
namespace {

using engine::TouchControls;
using engine::Vec2;

SDL_Event Key(SDL_Scancode key, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = key;
  e.key.repeat = repeat;
  return e;
}

SDL_Event MouseButton(Uint8 button, bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x, e.button.y = y;
  return e;
}

// The position and the movement are given separately, and nothing here keeps them in step: a
// caller must pass a dx and dy that match its own positions.
SDL_Event MouseMotion(int x, int y, int dx, int dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x, e.motion.y = y, e.motion.xrel = dx, e.motion.yrel = dy;
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x, e.tfinger.y = y;
  return e;
}

// A controls canvas on a 1920x1080 screen seen through a window of 960x540 points (twice the
// density): joystick bottom left, touchpad over the right half, buttons, a button at the centre.
class InputMapperTest : public testing_support::TestWorld {
 protected:
  InputMapperTest() {
    engine::Screen::SetSize(1920, 1080);
    // Points and pixels differ by a factor of two here, so a mapper that mixed them up would miss
    // the controls in the click tests.
    input.SetSizes(960, 540, 1920, 1080);
    engine::GameObject* canvas = engine::NewUiObject("Controls", nullptr);
    canvas->AddComponent<engine::Canvas>();
    engine::Transform& root = canvas->transform();
    auto* pad = Rect("Touchpad", root, {1, 0}, {0, 0});
    // These anchors replace the corner given to Rect. With a size of zero the pad fills the space
    // between them: x from 960 to 1920 and y from 324 to 1080, counted from the bottom.
    pad->anchorMin = {0.5f, 0.3f};
    pad->anchorMax = {1, 1};
    pad->gameObject().AddComponent<engine::Touchpad>();
    Rect("Joystick", root, {0, 0}, {300, 300}, {150, 150})->gameObject().AddComponent<engine::Joystick>();
    // The four buttons lie on the same spot, so only their names tell them apart. The tests reach
    // them by key, not by position.
    for (const char* name : {"Interact", "JumpBtn", "SprintBtn", "CrouchBtn"})
      Rect(name, root, {1, 0}, {100, 100}, {-100, 100})->gameObject().AddComponent<engine::TouchButton>(name);
    auto* button =
        Rect("Centre", root, {0.5f, 0.5f}, {200, 100})->gameObject().AddComponent<engine::Button>();
    button->onClick.AddListener([this] { ++clicks; });
    StepFrames(1);
  }

  engine::RectTransform* Rect(const char* name, engine::Transform& parent, Vec2 anchor, Vec2 size,
                              Vec2 at = {}) {
    engine::GameObject* o = engine::NewUiObject(name, &parent);
    auto* rect = o->GetComponent<engine::RectTransform>();
    // The offset places the box's corner or edge that matches the anchor, not its centre. The
    // joystick, 300 square and anchored bottom left at (150, 150), therefore has its centre at
    // (300, 300).
    rect->AnchorAt(anchor, size, at);
    o->AddComponent<engine::Image>();
    return rect;
  }
  void Send(const SDL_Event& e) { input.Handle(e, world().System<engine::UiSystem>()); }

  InputMapper input;
  int clicks = 0;
};

TEST_F(InputMapperTest, KeysMoveTheJoystick) {
  const struct {
    std::vector<SDL_Scancode> held;
    Vec2 expected;
  } cases[] = {
      {{SDL_SCANCODE_W}, {0, 1}},
      {{SDL_SCANCODE_DOWN}, {0, -1}},
      {{SDL_SCANCODE_A}, {-1, 0}},
      {{SDL_SCANCODE_RIGHT}, {1, 0}},
      {{SDL_SCANCODE_W, SDL_SCANCODE_D}, {0.70710677f, 0.70710677f}},
      {{SDL_SCANCODE_W, SDL_SCANCODE_S}, {0, 0}},
  };
  // Letters and arrows both steer. Two keys at right angles give a vector of length 1, about 0.707
  // on each axis, so a diagonal is no faster, and opposite keys cancel out.
  for (const auto& c : cases) {
    for (SDL_Scancode k : c.held) Send(Key(k, true));
    StepFrames(1);
    EXPECT_NEAR(TouchControls::GetAxis("Joystick").x, c.expected.x, 1e-5f);
    EXPECT_NEAR(TouchControls::GetAxis("Joystick").y, c.expected.y, 1e-5f);
    // Every key is let go before the next case, or it would still push the joystick there.
    for (SDL_Scancode k : c.held) Send(Key(k, false));
    StepFrames(1);
    EXPECT_EQ(TouchControls::GetAxis("Joystick"), Vec2{});
  }
}

TEST_F(InputMapperTest, KeysHoldTheNamedButtons) {
  for (auto [key, name] : {std::pair{SDL_SCANCODE_E, "Interact"},
                           {SDL_SCANCODE_SPACE, "JumpBtn"},
                           {SDL_SCANCODE_LSHIFT, "SprintBtn"},
                           {SDL_SCANCODE_C, "CrouchBtn"}}) {
    Send(Key(key, true));
    StepFrames(1);
    // GetButtonDown is true only in the frame of the press, while GetButton lasts as long as the
    // key is held.
    EXPECT_TRUE(TouchControls::GetButtonDown(name)) << name;
    Send(Key(key, true, true));  // the key repeating changes nothing
    StepFrames(1);
    EXPECT_TRUE(TouchControls::GetButton(name)) << name;
    // Were the repeat taken as a new press, this would be true a second time.
    EXPECT_FALSE(TouchControls::GetButtonDown(name)) << name;
    Send(Key(key, false));
    StepFrames(1);
    EXPECT_TRUE(TouchControls::GetButtonUp(name)) << name;
    EXPECT_FALSE(TouchControls::GetButton(name)) << name;
  }
}

TEST_F(InputMapperTest, RightDragLooksAndHoverDoesNot) {
  Send(MouseMotion(100, 100, 10, 0));
  StepFrames(1);
  EXPECT_EQ(TouchControls::GetAxis("Touchpad"), Vec2{});
  Send(MouseButton(SDL_BUTTON_RIGHT, true, 100, 100));
  // Ten to the right and five up. SDL's y grows downwards, so the upward move is -5 and has to be
  // turned over.
  Send(MouseMotion(110, 95, 10, -5));
  StepFrames(1);
  const Vec2 look = TouchControls::GetAxis("Touchpad");
  EXPECT_GT(look.x, 0);
  EXPECT_GT(look.y, 0) << "moving the mouse up looks up";
  // The ratio of 10 to 5 must survive: both axes are scaled alike, whatever the sensitivity.
  EXPECT_NEAR(look.x / look.y, 2, 1e-4f);
  Send(MouseButton(SDL_BUTTON_RIGHT, false, 110, 95));
  Send(MouseMotion(120, 95, 10, 0));
  StepFrames(1);
  EXPECT_EQ(TouchControls::GetAxis("Touchpad"), Vec2{});
}

TEST_F(InputMapperTest, LeftClickTapsWhereTheMouseIs) {
  // The window's centre in points is the screen's centre in pixels, where the button is.
  Send(MouseButton(SDL_BUTTON_LEFT, true, 480, 270));
  StepFrames(1);
  Send(MouseButton(SDL_BUTTON_LEFT, false, 480, 270));
  StepFrames(1);
  // (480, 270) in points is (960, 540) in pixels, the middle of the button.
  EXPECT_EQ(clicks, 1);
  // The top-left corner of the window is far from it.
  Send(MouseButton(SDL_BUTTON_LEFT, true, 5, 5));
  StepFrames(1);
  Send(MouseButton(SDL_BUTTON_LEFT, false, 5, 5));
  StepFrames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputMapperTest, TwoFingersWalkAndLookAtOnce) {
  // Finger 0 on the joystick (its centre at 300, 300 pixels), finger 1 on the touchpad;
  // positions are fractions of the window from its top-left corner.
  Send(Finger(SDL_FINGERDOWN, 0, 300.0f / 1920, 1 - 300.0f / 1080));
  // Subtracting from 1 turns a height above the bottom into SDL's distance from the top. The
  // finger rises 140 pixels from the centre, nearly the 150 to the joystick's edge, hence an axis
  // above 0.8.
  Send(Finger(SDL_FINGERMOTION, 0, 300.0f / 1920, 1 - 440.0f / 1080));
  // This is x = 1440 and, from the bottom, y = 756, well inside the touchpad.
  Send(Finger(SDL_FINGERDOWN, 1, 0.75f, 0.3f));
  Send(Finger(SDL_FINGERMOTION, 1, 0.78f, 0.3f));
  SDL_Event echo = MouseButton(SDL_BUTTON_LEFT, true, 480, 270);  // SDL's mouse copy of a touch
  // This id is how SDL marks mouse events it makes from touches, and is all that sets this one
  // apart from a real click.
  echo.button.which = SDL_TOUCH_MOUSEID;
  Send(echo);
  StepFrames(1);
  EXPECT_GT(TouchControls::GetAxis("Joystick").y, 0.8f);
  EXPECT_GT(TouchControls::GetAxis("Touchpad").x, 0);
  Send(Finger(SDL_FINGERUP, 0, 300.0f / 1920, 1 - 440.0f / 1080));
  Send(Finger(SDL_FINGERUP, 1, 0.78f, 0.3f));
  StepFrames(1);
  EXPECT_EQ(TouchControls::GetAxis("Joystick"), Vec2{});
  EXPECT_EQ(clicks, 0) << "the mouse echo of a touch is not a second press";
}

TEST_F(InputMapperTest, TextEventsAreOnOnlyWhileAFieldHasTheFocus) {
  // A field at the top left: its centre at (250, 150) pixels from the top-left corner.
  engine::RectTransform* rect = Rect("Name", world().Find("Controls")->transform(), {0, 1}, {300, 100},
                                     {100, -100});
  auto* field = rect->gameObject().AddComponent<engine::InputField>();
  field->textComponent = engine::NewUiObject("Text", &rect->transform())->AddComponent<engine::Text>();
  engine::UiSystem& ui = world().System<engine::UiSystem>();
  // A whole click, with a frame after the press and another after the release. FollowTextFocus
  // comes last, because it is what passes the field's focus on to SDL's text input, and the focus
  // must have changed by then.
  auto click = [&](int x, int y) {
    Send(MouseButton(SDL_BUTTON_LEFT, true, x, y));
    StepFrames(1);
    Send(MouseButton(SDL_BUTTON_LEFT, false, x, y));
    StepFrames(1);
    input.FollowTextFocus(ui);
  };
  input.FollowTextFocus(ui);
  EXPECT_FALSE(SDL_IsTextInputActive());

  // Twice these points is (250, 150) in pixels, the field's centre.
  click(125, 75);
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(SDL_IsTextInputActive()) << "a phone raises its keyboard";
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "Ana", sizeof(text.text.text));
  Send(text);
  // Backspace arrives as a key, not as text. Both events wait for the same frame and must be
  // applied in order to turn "Ana" into "An".
  Send(Key(SDL_SCANCODE_BACKSPACE, true));
  StepFrames(1);
  EXPECT_EQ(field->text(), "An");

  click(480, 270);  // the centre button takes the tap and the focus goes
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(SDL_IsTextInputActive());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace frontend
