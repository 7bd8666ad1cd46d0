#pragma once
// On the arms model: answers the events of the arms' clips.
#include <string_view>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Pl_AnimController;
class Pl_InteractionsManager;

class Pl_AnimationEvents : public engine::Component, public engine::AnimationEventReceiver {
 public:
  engine::Handle<Pl_AnimController> p_AnimController;
  engine::Handle<Pl_InteractionsManager> p_InteractionsManager;

  void OnAnimationEvent(std::string_view function) override;
  void ItemPick() {}
  void SayNoDisable();
  // The throw clip may call it; the throw button has already thrown, so this throws another.
  void ItemThrow();
};

}  // namespace game
