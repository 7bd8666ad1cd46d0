#pragma once
// A button that pulses while the tutorial asks the player to tap it: only during its own step.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class TutorialBtnChecker : public engine::Component {
 public:
  static constexpr std::string_view kPulseState = "Pulse";

  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::GameObject> trans;  // what the pulse scales
  int stepId = 0;

  void OnEnable() override;
  void OnDisable() override;

  // Pulses at stepId; at any other step stands still at its own size.
  void CheckBtnAnim();
  bool pulsing() const { return anim && anim->enabled(); }
};

}  // namespace game
