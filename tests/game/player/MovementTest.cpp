/*
 * Pins down how the player moves, turns, crouches, jumps and makes footsteps. Many tests call the
 * controller's rules directly, where one PlayerMovement call stands for one 0.02 s tick and no
 * frame passes; others push the joystick or touchpad and step frames, so the rules run through the
 * real input. ReadButtons stores the button state and a following PlayerMovement acts on it, so
 * the order of the two matters. Tests that depend on ground contact first let the capsule come to
 * rest on the floor.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/core/DB.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using game::Pl_Controller;
using player_fixtures::MakePlayer;
using player_fixtures::Player;

class Movement : public player_fixtures::PlayerWorld {};

struct MoveButtonCase {
  const char* name;
  bool onGround;
  bool sprintHeld, crouchDown, jumpDown;
  bool sprinting, crouching, jumping;
};

TEST_F(Movement, SprintCrouchAndJumpCountOnlyOnTheGround) {
  const MoveButtonCase cases[] = {
      {"crouch on the ground", true, false, true, false, false, true, false},
      {"jump on the ground", true, false, false, true, false, false, true},
      {"sprint on the ground", true, true, false, false, true, false, false},
      {"crouch in the air", false, false, true, false, false, false, false},
      {"jump in the air", false, false, false, true, false, false, false},
      {"sprint in the air", false, true, false, false, false, false, false},
  };
  for (const MoveButtonCase& c : cases) {
    Player p = MakePlayer(world(), {0, c.onGround ? 0.0f : 4.0f, 0});
    // From 4 units up, one frame is too short to land, so the capsule is still in the air when the
    // buttons are read.
    Settle(c.onGround ? 20 : 1);
    ASSERT_EQ(p.capsule->isGrounded(), c.onGround) << c.name;
    p.controller->ReadButtons(c.sprintHeld, c.crouchDown, c.jumpDown);
    EXPECT_EQ(p.controller->isSprinting, c.sprinting) << c.name;
    EXPECT_EQ(p.controller->isCrouching, c.crouching) << c.name;
    EXPECT_EQ(p.controller->isJumping, c.jumping) << c.name;
    // Each case gets a fresh player because crouching is a toggle and would carry over into the
    // next one.
    engine::Destroy(p.root);
    StepFrames(1);
  }
}

TEST_F(Movement, ThePitchIsStoredClampedSoLookingBackReactsAtOnce) {
  Player p = MakePlayer(world());
  // One unit of look is 15 degrees. Were the raw 150 stored, a step back would give 135 and the
  // view would stay at 60; from the clamped 60 it drops to 45 at once.
  p.controller->PlayerRotation(0, 10);  // 150 degrees asked for
  EXPECT_FLOAT_EQ(p.controller->rotation, 60);
  EXPECT_NEAR(p.camera->transform().forward().y, std::sin(60 * 3.14159265f / 180), 1e-4f) << "looking up";
  p.controller->PlayerRotation(0, -1);
  EXPECT_FLOAT_EQ(p.controller->rotation, 45);
  p.controller->PlayerRotation(0, -20);
  EXPECT_FLOAT_EQ(p.controller->rotation, -60);
  // Turning left and right turns the body, not the camera's own yaw.
  p.controller->PlayerRotation(2, 0);
  EXPECT_NEAR(p.root->transform().eulerAngles().y, 30, 1e-3f);
  EXPECT_NEAR(p.camera->transform().localEulerAngles().y, 0, 1e-3f);
}

TEST_F(Movement, TheFootstepIntervalStaysWithinItsBoundsAtEverySpeed) {
  Player p = MakePlayer(world());
  // Both bounds matter: a straight line through 0.9 at speed 3 and 0.3 at speed 6 would give 1.5
  // at rest and fall below zero past 7.5.
  for (float speed : {0.0f, 0.5f, 2.0f, 3.0f, 5.5f, 6.0f, 6.4f, 9.0f, 14.0f, 1000.0f}) {
    const float interval = p.controller->StepInterval(speed);
    EXPECT_GE(interval, 0.3f) << speed;
    EXPECT_LE(interval, 1.2f) << speed;
  }
  EXPECT_FLOAT_EQ(p.controller->StepInterval(6), 0.3f);
  EXPECT_FLOAT_EQ(p.controller->StepInterval(3), 0.9f);
  EXPECT_FLOAT_EQ(p.controller->StepInterval(0), 1.2f);
}

TEST_F(Movement, FootstepsAlternateRightThenLeftAndKeepRunningWhileSprintHeld) {
  Player p = MakePlayer(world(), {0, 4, 0});
  p.capsule->SetEnabled(false);  // the speed stays 0: interval 1.2 s, 60 ticks
  using Foot = Pl_Controller::Footstep;
  std::vector<int> right, left;
  p.controller->isSprinting = true;  // no stick input, sprint held
  // 150 ticks are 3 s, enough for right at 0, left at 1.2 and right at 2.4, but short of the next
  // left at 3.6.
  for (int tick = 0; tick < 150; ++tick) {
    const Foot foot = p.controller->StepsSoundUpdate(0, 0);
    if (foot == Foot::Right) right.push_back(tick);
    if (foot == Foot::Left) left.push_back(tick);
  }
  // Left after one interval, the next right after two (the tick that ends a cycle is silent).
  ASSERT_EQ(right.size(), 2u);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(right[0], 0);
  EXPECT_NEAR(left[0] * kTick, 1.2f, kTick + 1e-4f);
  EXPECT_NEAR(right[1] * kTick, 2.4f, kTick + 1e-4f);
  // With neither stick input nor sprint the timer goes back to zero, which makes the next step a
  // right one again.
  p.controller->isSprinting = false;
  EXPECT_EQ(p.controller->StepsSoundUpdate(0, 0), Foot::None);
  EXPECT_EQ(p.controller->stepTimer, 0);
  EXPECT_EQ(p.controller->StepsSoundUpdate(0.5f, 0), Foot::Right) << "a new cycle starts with the right foot";
}

TEST_F(Movement, WithTheColliderOffThePlayerStandsStillAndMakesNoSteps) {
  Player p = MakePlayer(world());
  Settle();
  const engine::Vec3 before = p.root->transform().position();
  p.capsule->SetEnabled(false);
  // isWalking follows the input, not the distance covered, so it is set although the position does
  // not change.
  for (int i = 0; i < 30; ++i) p.controller->PlayerMovement(0, 1);
  EXPECT_EQ(p.root->transform().position(), before);
  EXPECT_TRUE(p.controller->isWalking);
  EXPECT_EQ(p.controller->stepTimer, 0);
  p.controller->PlayerMovement(0, 0);
  EXPECT_FALSE(p.controller->isWalking);
}

TEST_F(Movement, AJumpIsOneStepUpAndThenASteadySink) {
  Player p = MakePlayer(world());
  Settle();
  const float ground = p.root->transform().position().y;
  p.controller->ReadButtons(false, false, true);
  p.controller->PlayerMovement(0, 0);
  const float top = p.root->transform().position().y;
  // The jump is 25 x 7 x 0.5 x 0.02 = 1.75 units in a single tick, and that tick clears the flag.
  // The sink after it is 10 x 0.5 x 0.02 = 0.1 a tick.
  EXPECT_NEAR(top - ground, 25 * 7 * 0.5f * kTick, 1e-3f);
  EXPECT_FALSE(p.controller->isJumping);
  p.controller->PlayerMovement(0, 0);
  EXPECT_NEAR(top - p.root->transform().position().y, 10 * 0.5f * kTick, 1e-3f)
      << "no ground factor in the air";
  // At rest on the ground the push down keeps it there.
  Settle(120);
  EXPECT_NEAR(p.root->transform().position().y, ground, 0.025f) << "within the capsule's skin";
  EXPECT_TRUE(p.capsule->isGrounded());
}

TEST_F(Movement, CrouchingLowersTheCapsuleAndSlowsTheWalkUnlessSprinting) {
  Player p = MakePlayer(world());
  Settle();
  p.controller->ReadButtons(false, true, false);
  Settle(60);
  EXPECT_NEAR(p.capsule->height(), 1.5f, 1e-3f);
  EXPECT_NEAR(p.camera->transform().localPosition().y, player_fixtures::kEyeHeight - 0.25f, 1e-3f);
  EXPECT_FLOAT_EQ(p.controller->moveSpeed, 0.3f);
  // There is no new crouch press, so the player stays crouched; holding sprint is what brings the
  // speed back to 0.5.
  p.controller->ReadButtons(true, false, false);
  p.controller->PlayerMovement(0, 0);
  EXPECT_FLOAT_EQ(p.controller->moveSpeed, 0.5f) << "crouching while sprinting keeps the normal speed";
  p.controller->ReadButtons(false, true, false);  // stand up
  Settle(60);
  EXPECT_NEAR(p.capsule->height(), 2, 1e-3f);
  EXPECT_FLOAT_EQ(p.controller->moveSpeed, 0.5f);
}

TEST_F(Movement, TheJoystickWalksAlongTheBodyAndTheTouchpadTurnsIt) {
  Player p = MakePlayer(world(), {0, 0, 0}, 90);  // facing +x
  Settle();
  driver.SetJoystick({0, 1});
  StepSeconds(1);
  const engine::Vec3 moved = p.root->transform().position();
  EXPECT_NEAR(moved.x, 7 * 0.5f, 0.15f) << "7 x moveSpeed units a second on the ground";
  EXPECT_NEAR(moved.z, 0, 0.01f);
  EXPECT_TRUE(p.controller->isWalking);
  // The yaw ends near 70.5 degrees: one unit is 15 degrees, and 15 x 1.3 makes 19.5 to the left.
  driver.MoveTouchpad({-100, 0});  // one unit left at sensitivity 1.3
  EXPECT_NEAR(p.root->transform().eulerAngles().y, 90 - 15 * 1.3f, 0.5f);
}

TEST_F(Movement, TheCameraMovesEveryFrameAt60FramesASecond) {
  Player p = MakePlayer(world());
  Settle();
  driver.SetJoystick({0, 1});
  StepFrames(30);
  std::vector<float> steps;
  float last = p.camera->transform().position().z;
  for (int i = 0; i < 60; ++i) {
    StepFrames(1);
    const float z = p.camera->transform().position().z;
    steps.push_back(z - last);
    last = z;
  }
  const float expected = 7 * 0.5f / 60;
  // The body moves in 0.02 s ticks, 50 a second. A camera that simply followed them would move
  // 0.07 in five frames and 0 in the sixth; the allowed band is about 0.050 to 0.067, so both
  // would fail.
  for (float step : steps) EXPECT_NEAR(step, expected, 0.15f * expected);
}

TEST_F(Movement, LookingAndWalkingAdvanceTheTutorialInOrder) {
  Player p = MakePlayer(world());
  game::DB::SetTutorialStep(1);
  p.controller->PlayerMovement(0, 1);
  EXPECT_EQ(game::DB::TutorialStep(), 1) << "walking first does not count";
  p.controller->PlayerRotation(0, 0);
  EXPECT_EQ(game::DB::TutorialStep(), 1);
  // Step 1 waits for a look and step 2 for a walk; a zero input advances neither.
  p.controller->PlayerRotation(0.1f, 0);
  EXPECT_EQ(game::DB::TutorialStep(), 2);
  p.controller->PlayerMovement(0, 0);
  EXPECT_EQ(game::DB::TutorialStep(), 2);
  p.controller->PlayerMovement(-0.2f, 0);
  EXPECT_EQ(game::DB::TutorialStep(), 3);
}

}  // namespace
