/*
 * Turns touch controls into body movement, looking, crouching and footsteps. Update reads buttons
 * and look input into flags and rotation; FixedUpdate reads the joystick and uses those flags to
 * move the capsule. Each tick's start and end positions are kept so that LateUpdate can shift the
 * camera holder between them. Start must run first, since it records the standing height, normal
 * speed and camera positions that later steps work from.
 */
#include "game/player/Pl_Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wired.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/TouchControls.h"
#include "game/core/DB.h"
#include "game/settings/SFX.h"

namespace game {

namespace {
constexpr int kTutorialLookStep = 1;
constexpr int kTutorialWalkStep = 2;
constexpr float kRightFootWindow = 0.02f;  // one physics tick
constexpr float kStepSpeedReference = 6;   // the speed at which steps come fastest
}  // namespace

// These are the rest values for crouching and camera drawing. A later change of normal speed has
// to go into oldSpeed, because UpdateCrouch overwrites moveSpeed on every tick.
void Pl_Controller::Start() {
  oldSpeed = moveSpeed;
  if (controller) currentHeight = standingHeight = controller->height();
  if (camera) initialCameraPos = camera->transform().localPosition();
  if (cameraHolder) holderBase_ = cameraHolder->transform().localPosition();
  // Customers steer round each other with care only where the player can see it.
  engine::NavigationSystem::Of(*this).SetFocus(&gameObject());
}

bool Pl_Controller::Grounded() const { return controller && controller->isGrounded(); }

void Pl_Controller::Update() {
  if (!isControllable) return;
  using engine::TouchControls;
  ReadButtons(TouchControls::GetButton(kSprintButton), TouchControls::GetButtonDown(kCrouchButton),
              TouchControls::GetButtonDown(kJumpButton));
  const engine::Vec2 look = TouchControls::GetAxis(kTouchpad);
  PlayerRotation(look.x, look.y);
}

// In the air nothing changes, so isSprinting keeps the value it had on leaving the ground.
void Pl_Controller::ReadButtons(bool sprintHeld, bool crouchDown, bool jumpDown) {
  if (!Grounded()) return;
  isSprinting = sprintHeld;
  if (crouchDown) isCrouching = !isCrouching;
  // Stays set until the next physics tick consumes it, so a press in a frame without a tick is not
  // lost.
  if (jumpDown) isJumping = true;
}

void Pl_Controller::PlayerRotation(float h, float v) {
  if ((h != 0 || v != 0) && DB::TutorialStep() == kTutorialLookStep)
    DB::SetTutorialStep(kTutorialLookStep + 1);
  if (h != 0) transform().Rotate({0, rotSensitivity * h, 0});
  // Horizontal input turns the whole body, vertical input only the camera. With the defaults, a
  // pitch of 50 and v = 1 give 65, which is clamped to 60.
  rotation = std::clamp(rotation + rotSensitivity * v, -rotClampValue, rotClampValue);
  if (camera) {
    engine::Transform& cam = camera->transform();
    cam.SetLocalEulerAngles({-rotation, cam.localEulerAngles().y, 0});
  }
}

void Pl_Controller::FixedUpdate() {
  if (!isControllable) return;
  const engine::Vec2 move = engine::TouchControls::GetAxis(kJoystick);
  PlayerMovement(move.x, move.y);
}

void Pl_Controller::UpdateCrouch(float dt) {
  const float target = isCrouching ? crouchHeight : standingHeight;
  // Covers a share of the remaining distance per tick: 0.02 s * 12 = 24%. The cap at 1 keeps a
  // long tick from overshooting the target.
  currentHeight = std::lerp(currentHeight, target, std::min(1.0f, dt * crouchTransitionSpeed));
  // The camera drops by half the lost height: going from 2 to 1.5 lowers it by 0.25.
  if (camera)
    camera->transform().SetLocalPosition({initialCameraPos.x,
                                          initialCameraPos.y - 0.5f * (standingHeight - currentHeight),
                                          initialCameraPos.z});
  if (controller) controller->SetHeight(currentHeight);
  // Sprinting overrides the slow crouch speed, though the capsule stays low.
  moveSpeed = isCrouching && !isSprinting ? crouchMoveSpeed : oldSpeed;
}

void Pl_Controller::PlayerMovement(float h, float v) {
  if ((h != 0 || v != 0) && DB::TutorialStep() == kTutorialWalkStep)
    DB::SetTutorialStep(kTutorialWalkStep + 1);
  const float dt = engine::Time::fixedDeltaTime();
  const bool grounded = Grounded();
  const engine::Vec3 forward = transform().forward();
  const engine::Vec3 right = transform().right();
  UpdateCrouch(dt);

  float y = kFallRate;
  if (isJumping) {
    // Cleared at once so that the jump rate acts for a single tick.
    isJumping = false;
    y = kJumpRate;
  }
  isWalking = h != 0 || v != 0;

  engine::Transform& body = transform();
  const engine::Vec3 before = body.position();
  if (!controller || !controller->enabled()) {
    // Equal ends leave LateUpdate nothing to interpolate while the capsule cannot move.
    tickStart_ = tickEnd_ = before;
    return;
  }
  engine::Vec3 motion{forward.x * v + right.x * h, y, forward.z * v + right.z * h};
  if (grounded) motion = motion * kGroundFactor;
  // moveSpeed scales the vertical part too. In the air at 0.5 and a 0.02 s tick, the fall is -10 *
  // 0.5 * 0.02 = -0.1 units; on the ground kGroundFactor makes it -0.7.
  controller->Move(motion * (moveSpeed * dt));
  tickStart_ = before;
  tickEnd_ = body.position();
  ticked_ = true;
  const Footstep foot = StepsSoundUpdate(h, v);
  if (foot == Footstep::None) return;
  PlaySfx(foot == Footstep::Right ? rightFoodClip : leftFoodClip);
}

// With the default 0.5, speed 4 gives 0.5 * 2 * 0.6 = 0.6 s. Speed 6 gives 0, raised to 0.3;
// beyond 6 the interval grows again.
float Pl_Controller::StepInterval(float speed) const {
  return std::clamp(stepSoundInterval * std::abs(kStepSpeedReference - speed) * 0.6f, kMinStepInterval,
                    kMaxStepInterval);
}

// One timer covers a pair of steps. With 0.02 s ticks and an interval of 0.6, the right foot
// sounds on the first tick, the left at about 0.6, and the timer restarts at about 1.2. Standing
// still without sprint also resets it, so walking begins with the right foot.
Pl_Controller::Footstep Pl_Controller::StepsSoundUpdate(float h, float v) {
  if (h != 0 || v != 0 || isSprinting) {
    stepTimer += engine::Time::fixedDeltaTime();
    const float interval = StepInterval(controller ? controller->velocity().Length() : 0);
    if (stepTimer <= kRightFootWindow) return Footstep::Right;
    if (stepTimer >= interval && stepTimer < interval + kRightFootWindow) return Footstep::Left;
    if (stepTimer < 2 * interval) return Footstep::None;
  }
  stepTimer = 0;
  return Footstep::None;
}

void Pl_Controller::LateUpdate() {
  RETURN_IF_UNWIRED(cameraHolder);
  engine::Transform& body = transform();
  engine::Vec3 offset;
  // Only while the body is where the last tick left it; anything that moved it since wins.
  if (ticked_ && body.position() == tickEnd_) {
    const engine::Vec3 drawn = engine::Lerp(tickStart_, tickEnd_, engine::Time::fixedInterpolation());
    // The holder moves relative to the body, which already stands at tickEnd_, so the offset
    // points back from there. For a step from 0 to 1 at fraction 0.25, it is -0.75 along the step.
    offset = body.InverseTransformDirection(drawn - tickEnd_);
  }
  cameraHolder->transform().SetLocalPosition(holderBase_ + offset);
}

}  // namespace game
