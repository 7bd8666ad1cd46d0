/*
 * On each IK pass, pins both hands to their targets or lets them go, following the flags and
 * handles as they stand at that moment.
 */
#include "game/player/HandIK.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wired.h"

namespace game {

namespace {

void PinHand(engine::Animator& animator, engine::AvatarIKGoal hand, bool active,
             const engine::Handle<engine::GameObject>& target) {
  const bool pinned = active && target;
  const float weight = pinned ? 1.0f : 0.0f;
  // The weights are written even when not pinned: 0 releases a hand whose flag was cleared or
  // whose target is gone.
  animator.SetIKPositionWeight(hand, weight);
  animator.SetIKRotationWeight(hand, weight);
  if (!pinned) return;
  animator.SetIKPosition(hand, target->transform().position());
  animator.SetIKRotation(hand, target->transform().rotation());
}

}  // namespace

void HandIK::Awake() {
  if (!animator) animator = gameObject().GetComponent<engine::Animator>();
}

void HandIK::OnAnimatorIK(int) {
  RETURN_IF_UNWIRED(animator);
  PinHand(*animator, engine::AvatarIKGoal::RightHand, activeRightHand, rightHandTarget);
  PinHand(*animator, engine::AvatarIKGoal::LeftHand, activeLeftHand, leftHandTarget);
}

}  // namespace game
