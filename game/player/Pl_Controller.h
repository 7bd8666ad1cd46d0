#pragma once
// First-person movement and looking. Buttons and looking are read every frame; the capsule
// moves every physics tick. Between ticks the camera is drawn where the body would be at that
// moment, so walking is smooth whatever the frame rate.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class CharacterController;
}

namespace game {

class Pl_Controller : public engine::Component {
 public:
  static constexpr const char* kJoystick = "Joystick";
  static constexpr const char* kTouchpad = "Touchpad";
  static constexpr const char* kSprintButton = "SprintBtn";
  static constexpr const char* kCrouchButton = "CrouchBtn";
  static constexpr const char* kJumpButton = "JumpBtn";

  static constexpr float kFallRate = -10;  // vertical rate while not jumping
  static constexpr float kJumpRate = 25;   // vertical rate of the one jump step
  static constexpr float kGroundFactor = 7;
  static constexpr float kMinStepInterval = 0.3f;
  static constexpr float kMaxStepInterval = 1.2f;

  enum class Footstep { None, Right, Left };

  engine::Handle<engine::CharacterController> controller;
  engine::Handle<engine::GameObject> camera;
  // Drawn between physics ticks (a parent of the camera under the body); optional.
  engine::Handle<engine::GameObject> cameraHolder;
  float moveSpeed = 0.5f;
  float oldSpeed = 0;
  float stepTimer = 0;
  engine::AudioClipRef rightFoodClip, leftFoodClip;
  float stepSoundInterval = 0.5f;
  float rotSensitivity = 15;  // degrees per unit of touchpad movement
  float rotClampValue = 60;   // largest pitch up or down
  float rotation = 0;         // camera pitch; other parts set it when they take the camera over
  float crouchHeight = 1.5f;
  float crouchTransitionSpeed = 12;
  float crouchMoveSpeed = 0.3f;
  float currentHeight = 0;
  float standingHeight = 0;
  engine::Vec3 initialCameraPos;
  bool isControllable = false;
  bool isWalking = false;
  bool isSprinting = false;
  bool isCrouching = false;
  bool isJumping = false;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  // Buttons of this frame (the controller must be grounded for each of them to count).
  void ReadButtons(bool sprintHeld, bool crouchDown, bool jumpDown);
  void PlayerRotation(float h, float v);
  void PlayerMovement(float h, float v);
  // Once per physics tick while the capsule can move; returns the foot that sounded.
  Footstep StepsSoundUpdate(float h, float v);
  // The time between two footsteps at this speed (units per second).
  float StepInterval(float speed) const;

 private:
  bool Grounded() const;
  void UpdateCrouch(float dt);
  // Pose of the body at the last two ticks, for drawing between them.
  engine::Vec3 tickStart_, tickEnd_;
  engine::Vec3 holderBase_;
  bool ticked_ = false;
};

}  // namespace game
