/*
 * Drives on-screen controls with simulated fingers, mouse looks and keys, then checks what game
 * code would read by control name. The fixture builds one canvas and runs a frame; tests then feed
 * input through the driver or straight into the UI system and read axes and button states back
 * through static calls. Raw pointer events take effect at the next step, so events queued before
 * the same step share a frame. Driver calls such as holding, releasing or setting the joystick are
 * read back with no step in between. Edges and touchpad movement last one frame, while held state
 * and the stick's axis persist.
 */
#include <gtest/gtest.h>

#include "engine/ui/TouchControls.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::TouchControls;
using engine::Vec2;
using testing_support::UiFixture;

// A controls canvas: joystick bottom left, touchpad over the right half, two buttons.
class Controls : public UiFixture {
 protected:
  void SetUp() override {
    canvas = MakeCanvas("ControlsCanvas");
    engine::Transform& root = canvas->transform();
    // The zero size leaves the rectangle to the anchors set below, which span x from 0.5 to 1 and
    // the full height.
    engine::RectTransform* pad = MakeImage("Touchpad", root, {1, 0}, {0, 0});
    pad->anchorMin = {0.5f, 0};
    pad->anchorMax = {1, 1};
    touchpad = pad->gameObject().AddComponent<engine::Touchpad>();
    engine::RectTransform* stick = MakeImage("Joystick", root, {0, 0}, {300, 300}, {100, 100});
    joystick = stick->gameObject().AddComponent<engine::Joystick>();
    joystick->handle = MakeImage("Handle", stick->transform(), {0.5f, 0.5f}, {100, 100});
    // Both buttons lie within the touchpad's half and are created after it. The tests expect a
    // press there to reach the button.
    MakeImage("Jump", root, {1, 0}, {150, 150}, {-50, 50})
        ->gameObject()
        .AddComponent<engine::TouchButton>("JumpBtn");
    MakeImage("Sprint", root, {1, 0}, {150, 150}, {-250, 50})
        ->gameObject()
        .AddComponent<engine::TouchButton>("SprintBtn");
    driver.Step();
  }
  engine::Canvas* canvas = nullptr;
  engine::Joystick* joystick = nullptr;
  engine::Touchpad* touchpad = nullptr;
};

// One finger position and the axis it must give. The stick is 300 wide, so its radius is 150 and
// an offset of 0.5 is 75 reference pixels.
struct StickCase {
  Vec2 offset;  // of the finger from the centre, in radii (y up)
  Vec2 axis;
};

class JoystickAxis : public Controls, public ::testing::WithParamInterface<StickCase> {};

TEST_P(JoystickAxis, DeadZoneAndClamping) {
  const StickCase& c = GetParam();
  driver.SetJoystick(c.offset);
  const Vec2 axis = TouchControls::GetAxis("Joystick");
  EXPECT_NEAR(axis.x, c.axis.x, 1e-4f);
  EXPECT_NEAR(axis.y, c.axis.y, 1e-4f);
  // The handle follows the finger as far as the rim.
  const Vec2 knob = joystick->handle->anchoredPosition;
  // With the offset {3, 0} the finger is 450 from the centre, yet the handle has to stop at 150;
  // the extra 0.01 absorbs rounding.
  EXPECT_LE(knob.Length(), 150.01f);
}

// {0.05, 0.05} is about 0.07 long and falls in the dead zone. Beyond it the axis is not rescaled:
// 0.5 stays 0.5. Clamping goes by length, not per component, so {1, 1}, about 1.414 long, becomes
// 0.70711 on both axes.
INSTANTIATE_TEST_SUITE_P(Offsets, JoystickAxis,
                         ::testing::Values(StickCase{{0, 0}, {0, 0}}, StickCase{{0.05f, 0.05f}, {0, 0}},
                                           StickCase{{0.5f, 0}, {0.5f, 0}}, StickCase{{0, -0.8f}, {0, -0.8f}},
                                           StickCase{{3, 0}, {1, 0}},
                                           StickCase{{1, 1}, {0.70711f, 0.70711f}}));

TEST_F(Controls, ReleasingTheStickCentresIt) {
  driver.SetJoystick({0, 1});
  EXPECT_NEAR(TouchControls::GetAxis("Joystick").y, 1, 1e-4f);
  // A held stick also reads as a pressed button under its own name.
  EXPECT_TRUE(TouchControls::GetButton("Joystick"));
  driver.Release("Joystick");
  EXPECT_EQ(TouchControls::GetAxis("Joystick"), (Vec2{0, 0}));
  EXPECT_EQ(joystick->handle->anchoredPosition, (Vec2{0, 0}));
}

TEST_F(Controls, ButtonEdgesLastOneFrame) {
  struct Frame {
    bool down, held, up, clicked;
  };
  // Reads all four states without advancing a frame, so they describe the same moment.
  auto now = [] {
    return Frame{TouchControls::GetButtonDown("JumpBtn"), TouchControls::GetButton("JumpBtn"),
                 TouchControls::GetButtonUp("JumpBtn"), TouchControls::GetButtonClicked("JumpBtn")};
  };
  auto expect = [&](Frame f, const char* when) {
    Frame n = now();
    EXPECT_EQ(n.down, f.down) << when;
    EXPECT_EQ(n.held, f.held) << when;
    EXPECT_EQ(n.up, f.up) << when;
    EXPECT_EQ(n.clicked, f.clicked) << when;
  };
  driver.Hold("JumpBtn");
  expect({true, true, false, false}, "pressed");
  driver.Step();
  expect({false, true, false, false}, "held");
  driver.Release("JumpBtn");
  expect({false, false, true, true}, "released on it");
  driver.Step();
  expect({false, false, false, false}, "after");

  // Sliding off before releasing lets go without a click.
  const Vec2 jump = driver.CenterOf("ControlsCanvas/Jump");
  ui().PointerDown(3, jump);
  driver.Step();
  // Move and release are queued before one step. The point is in the left half, well away from the
  // button, so the up edge comes without a click.
  ui().PointerMove(3, {500, 1000});
  ui().PointerUp(3, {500, 1000});
  driver.Step();
  expect({false, false, true, false}, "released elsewhere");

  // A tap within one frame still counts once.
  ui().PointerDown(3, jump);
  ui().PointerUp(3, jump);
  driver.Step();
  // Down and up are both reported for this frame, but held is false because the finger has already
  // lifted by the time the state is read.
  expect({true, false, true, true}, "tapped between frames");
  EXPECT_FALSE(TouchControls::GetButtonDown("Unknown"));
}

TEST_F(Controls, WalkingAndLookingWithTwoFingers) {
  touchpad->sensitivity = 2;
  driver.SetJoystick({0, 1});  // finger one walks
  const Vec2 padCentre = driver.CenterOf("ControlsCanvas/Touchpad");
  ui().PointerDown(7, padCentre);  // finger two looks
  // At the headless screen size one pixel is one reference pixel, so 30 across at sensitivity 2
  // gives 30 * 2 / 100 = 0.6, and 20 up gives 0.4.
  ui().PointerMove(7, padCentre + Vec2{30, 20});
  driver.Step();
  EXPECT_NEAR(TouchControls::GetAxis("Joystick").y, 1, 1e-4f);
  const Vec2 look = TouchControls::GetAxis("Touchpad");
  EXPECT_NEAR(look.x, 30 * 2 / 100.0f, 1e-5f);
  EXPECT_NEAR(look.y, 20 * 2 / 100.0f, 1e-5f);  // up the screen looks up
  // The look is movement: a still finger gives nothing the next frame.
  driver.Step();
  EXPECT_EQ(TouchControls::GetAxis("Touchpad"), (Vec2{0, 0}));
  ui().PointerUp(7, padCentre);
  driver.Step();
  // Lifting the looking finger must leave the walking finger's stick alone.
  EXPECT_NEAR(TouchControls::GetAxis("Joystick").y, 1, 1e-4f);
}

TEST_F(Controls, TouchpadMovementIsInReferencePixels) {
  // The pad's centre is looked up after this, since the resize moves it. The fixture's destructor
  // restores the headless size for later tests.
  engine::Screen::SetSize(1280, 720);
  // At 720 lines a pixel is 1.5 reference pixels; the pad's default sensitivity is 1.
  const Vec2 padCentre = driver.CenterOf("ControlsCanvas/Touchpad");
  ui().PointerDown(7, padCentre);
  ui().PointerMove(7, padCentre + Vec2{-60, 0});
  driver.Step();
  // -60 pixels * 1.5 / 100 = -0.9.
  EXPECT_NEAR(TouchControls::GetAxis("Touchpad").x, -60 * 1.5f / 100.0f, 1e-5f);
  ui().PointerUp(7, padCentre);
  // Mouse looks go through the same pad.
  ui().Look({40, 0});
  driver.Step();
  EXPECT_NEAR(TouchControls::GetAxis("Touchpad").x, 40 * 1.5f / 100.0f, 1e-5f);
}

TEST_F(Controls, SwitchedOffNothingIsLive) {
  driver.Hold("SprintBtn");
  driver.SetJoystick({1, 0});
  // Holds a button by key alongside the two finger-held controls, so switching off is checked for
  // both kinds of input.
  ui().KeyControl("JumpBtn", true);
  driver.Step();
  ASSERT_TRUE(TouchControls::GetButton("SprintBtn"));
  ASSERT_TRUE(TouchControls::GetButton("JumpBtn"));

  // The checks below run without a step: switching off clears buttons, axis and handle at once,
  // not at the next frame.
  TouchControls::SetEnabled(false);
  EXPECT_FALSE(TouchControls::GetButton("SprintBtn"));
  EXPECT_FALSE(TouchControls::GetButton("JumpBtn"));
  EXPECT_EQ(TouchControls::GetAxis("Joystick"), (Vec2{0, 0}));
  EXPECT_EQ(joystick->handle->anchoredPosition, (Vec2{0, 0}));
  driver.Hold("JumpBtn");
  driver.MoveTouchpad({50, 50});
  EXPECT_FALSE(TouchControls::GetButton("JumpBtn"));
  EXPECT_FALSE(TouchControls::GetButtonDown("JumpBtn"));
  driver.Release("JumpBtn");

  // Back on, nothing held before counts until pressed again.
  TouchControls::SetEnabled(true);
  driver.Step();
  EXPECT_FALSE(TouchControls::GetButton("SprintBtn"));
  EXPECT_EQ(TouchControls::GetAxis("Joystick"), (Vec2{0, 0}));
  // The finger has been down since before the switch-off. That press was dropped, so letting go
  // must not produce an up edge; a new press is needed first.
  driver.Release("SprintBtn");
  EXPECT_FALSE(TouchControls::GetButtonUp("SprintBtn"));
  driver.Hold("SprintBtn");
  EXPECT_TRUE(TouchControls::GetButtonDown("SprintBtn"));

  // A hidden canvas declares nothing.
  canvas->gameObject().SetActive(false);
  // Read before any step, so hiding the canvas takes effect immediately. The step after it must
  // not bring a fresh down edge either, though the finger is still down.
  EXPECT_FALSE(TouchControls::GetButton("SprintBtn"));
  driver.Step();
  EXPECT_FALSE(TouchControls::GetButtonDown("SprintBtn"));
}

TEST_F(Controls, KeysStandInForFingers) {
  ui().KeyControl("Interact", true);  // no canvas declares it: nothing to read
  ui().KeyControl("JumpBtn", true);
  // A length of 2 is clamped like a finger's offset, so the axis reads {0, 1}.
  ui().KeyAxis("Joystick", {0, 2});
  driver.Step();
  EXPECT_FALSE(TouchControls::GetButton("Interact"));
  EXPECT_TRUE(TouchControls::GetButtonDown("JumpBtn"));
  EXPECT_EQ(TouchControls::GetAxis("Joystick"), (Vec2{0, 1}));
  ui().KeyControl("JumpBtn", false);
  driver.Step();
  EXPECT_TRUE(TouchControls::GetButtonUp("JumpBtn"));
  // A key has no position to slide off the button, so its release counts as a click.
  EXPECT_TRUE(TouchControls::GetButtonClicked("JumpBtn"));
  // A finger on the stick overrides the keys.
  driver.SetJoystick({-0.5f, 0});
  EXPECT_NEAR(TouchControls::GetAxis("Joystick").x, -0.5f, 1e-4f);
  // The key axis is still set to {0, 2} here. A y of 0 shows that the finger replaces it instead
  // of adding to it.
  EXPECT_NEAR(TouchControls::GetAxis("Joystick").y, 0, 1e-4f);
}

}  // namespace
