#include "engine/render/CharacterRig.h"

#include "engine/anim/Animator.h"

namespace engine {

void CharacterRig::SetLimb(Limb limb, GameObject* object) {
  const size_t i = static_cast<size_t>(limb);
  limbs_[i].Reset(object);
  if (object) rest_[i] = {object->transform().localPosition(), object->transform().localRotation()};
}

void CharacterRig::Awake() {
  if (!animator) animator = gameObject().GetComponentInChildren<Animator>(true);
}

void CharacterRig::OnEnable() {
  RenderScene::Of(gameObject().world()).rigs.Add(*this);
  hasLastRoot_ = false;  // it may have been moved while off
}

void CharacterRig::OnDisable() { RenderScene::Of(gameObject().world()).rigs.Remove(*this); }

}  // namespace engine
