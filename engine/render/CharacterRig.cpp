#include "engine/render/CharacterRig.h"

#include "engine/anim/Animator.h"

namespace engine {

void CharacterRig::Awake() {
  if (!animator) animator = gameObject().GetComponentInChildren<Animator>(true);
}

void CharacterRig::OnEnable() {
  RenderScene::Of(gameObject().world()).rigs.Add(*this);
  hasLastRoot_ = false;  // it may have been moved while off
}

void CharacterRig::OnDisable() { RenderScene::Of(gameObject().world()).rigs.Remove(*this); }

}  // namespace engine
