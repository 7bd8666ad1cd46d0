#pragma once
// Pins a character's hands to two targets during its animator's inverse-kinematics pass (the
// restocker carrying a stack).
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

namespace game {

class HandIK : public engine::Component, public engine::AnimationEventReceiver {
 public:
  engine::Handle<engine::Animator> animator;
  bool activeRightHand = false;
  bool activeLeftHand = false;
  engine::Handle<engine::GameObject> rightHandTarget;
  engine::Handle<engine::GameObject> leftHandTarget;

  void Awake() override;
  void OnAnimatorIK(int layer) override;
  void EnableHandIK() { activeRightHand = activeLeftHand = true; }
  void DisableHandIK() { activeRightHand = activeLeftHand = false; }
};

}  // namespace game
