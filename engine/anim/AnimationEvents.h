#pragma once
// Implemented by components that answer their object's animations: the events of the clips
// its Animator or ClipPlayer plays, and the Animator's inverse-kinematics pass (where hand
// goals are set).
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(std::string_view /*function*/) {}
  virtual void OnAnimatorIK(int /*layer*/) {}
};

// Calls f on each receiver on the player's object while the player stays live. Receivers may add
// components or switch the player off, so this walks a snapshot taken by handle.
template <class F>
void ForEachAnimationReceiver(Component& player, F&& f) {
  std::vector<Handle<Component>> receivers;
  for (auto& c : player.gameObject().components())
    if (dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
  for (auto& h : receivers) {
    if (!player.isActiveAndEnabled()) return;
    if (auto* r = dynamic_cast<AnimationEventReceiver*>(h.get())) f(*r);
  }
}

}  // namespace engine
