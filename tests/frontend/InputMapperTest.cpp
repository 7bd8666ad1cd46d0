#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "frontend/platform/InputMapper.h"

namespace frontend {
namespace {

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

SDL_Event MouseMotion(int x, int y, int dx, int dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x, e.motion.y = y, e.motion.xrel = dx, e.motion.yrel = dy;
  return e;
}

class InputMapperTest : public ::testing::Test {
 protected:
  // A window of 800x400 points drawn at twice the density.
  InputMapperTest() { input.SetSizes(800, 400, 1600, 800); }
  InputMapper input;
};

TEST_F(InputMapperTest, KeysMoveTheJoystick) {
  const struct {
    std::vector<SDL_Scancode> held;
    engine::Vec2 expected;
  } cases[] = {
      {{SDL_SCANCODE_W}, {0, 1}},
      {{SDL_SCANCODE_DOWN}, {0, -1}},
      {{SDL_SCANCODE_A}, {-1, 0}},
      {{SDL_SCANCODE_RIGHT}, {1, 0}},
      {{SDL_SCANCODE_W, SDL_SCANCODE_D}, {0.70710677f, 0.70710677f}},
      {{SDL_SCANCODE_W, SDL_SCANCODE_S}, {0, 0}},
  };
  for (const auto& c : cases) {
    for (SDL_Scancode k : c.held) input.Handle(Key(k, true));
    EXPECT_NEAR(input.state().joystick.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(input.state().joystick.y, c.expected.y, 1e-6f);
    for (SDL_Scancode k : c.held) input.Handle(Key(k, false));
    EXPECT_EQ(input.state().joystick, engine::Vec2{});
  }
}

TEST_F(InputMapperTest, ButtonsReportTheirEdgesOncePerFrame) {
  const ControlState::Button& interact = *input.state().Find("Interact");
  input.Handle(Key(SDL_SCANCODE_E, true));
  EXPECT_TRUE(interact.held && interact.pressed && !interact.released);
  input.BeginFrame();
  input.Handle(Key(SDL_SCANCODE_E, true, true));  // key repeat
  EXPECT_TRUE(interact.held);
  EXPECT_FALSE(interact.pressed);
  input.Handle(Key(SDL_SCANCODE_E, false));
  EXPECT_TRUE(!interact.held && interact.released);
  input.BeginFrame();
  EXPECT_FALSE(interact.released);

  for (auto [key, name] : {std::pair{SDL_SCANCODE_SPACE, "JumpBtn"},
                           {SDL_SCANCODE_LSHIFT, "SprintBtn"},
                           {SDL_SCANCODE_C, "CrouchBtn"},
                           {SDL_SCANCODE_ESCAPE, "Pause"}}) {
    input.Handle(Key(key, true));
    EXPECT_TRUE(input.state().Find(name)->pressed) << name;
  }
}

TEST_F(InputMapperTest, RightDragLooksAndLeftClickTaps) {
  input.Handle(MouseMotion(10, 10, 5, 5));
  EXPECT_EQ(input.state().touchpad, engine::Vec2{});  // plain hover does not look
  input.Handle(MouseButton(SDL_BUTTON_RIGHT, true, 10, 10));
  input.Handle(MouseMotion(15, 12, 5, 2));
  input.Handle(MouseMotion(18, 12, 3, 0));
  EXPECT_EQ(input.state().touchpad, (engine::Vec2{16, -4}));  // pixels, y up
  input.Handle(MouseButton(SDL_BUTTON_RIGHT, false, 18, 12));
  input.BeginFrame();
  input.Handle(MouseMotion(20, 12, 2, 0));
  EXPECT_EQ(input.state().touchpad, engine::Vec2{});

  input.Handle(MouseButton(SDL_BUTTON_LEFT, true, 100, 50));
  EXPECT_TRUE(input.state().pointerHeld);
  EXPECT_EQ(input.state().pointer, (engine::Vec2{200, 700}));  // from the bottom-left corner
  EXPECT_TRUE(input.state().taps.empty());
  input.Handle(MouseButton(SDL_BUTTON_LEFT, false, 100, 50));
  ASSERT_EQ(input.state().taps.size(), 1u);
  EXPECT_EQ(input.state().taps[0], (engine::Vec2{200, 700}));
}

TEST_F(InputMapperTest, FingersBecomeTouchesAndTheirMouseEchoIsIgnored) {
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.fingerId = 7;
  down.tfinger.x = 0.25f, down.tfinger.y = 0.25f;
  input.Handle(down);
  SDL_Event echo = MouseButton(SDL_BUTTON_LEFT, true, 200, 100);
  echo.button.which = SDL_TOUCH_MOUSEID;
  input.Handle(echo);
  ASSERT_EQ(input.state().touches.size(), 1u);
  EXPECT_EQ(input.state().touches[0].id, 7);
  EXPECT_EQ(input.state().touches[0].phase, ControlState::Touch::Phase::Began);
  EXPECT_EQ(input.state().touches[0].position, (engine::Vec2{400, 600}));
  EXPECT_FALSE(input.state().pointerHeld);
  input.BeginFrame();
  EXPECT_TRUE(input.state().touches.empty());
}

}  // namespace
}  // namespace frontend
