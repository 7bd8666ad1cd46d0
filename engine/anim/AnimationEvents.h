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
// components or switch the player off, so this walks a snapshot taken by handle (on the stack for
// the usual handful of components: the inverse-kinematics pass runs every frame).
template <class F>
void ForEachAnimationReceiver(Component& player, F&& f) {
  constexpr size_t kInline = 8;
  Handle<Component> inline_[kInline];
  std::vector<Handle<Component>> more;
  size_t count = 0;
  for (auto& c : player.gameObject().components())
    if (dynamic_cast<AnimationEventReceiver*>(c.get())) {
      if (count < kInline)
        inline_[count].Reset(c.get());
      else
        more.emplace_back(c.get());
      ++count;
    }
  for (size_t i = 0; i < count; ++i) {
    if (!player.isActiveAndEnabled()) return;
    Component* c = i < kInline ? inline_[i].get() : more[i - kInline].get();
    if (auto* r = dynamic_cast<AnimationEventReceiver*>(c)) f(*r);
  }
}

}  // namespace engine
