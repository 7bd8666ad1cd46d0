#pragma once
// The delivery truck: new boxes wait on it, hidden, until its "Deliver" animation reaches the
// unloading moment (the animation event "ThrowBoxes"); then they stand at the box point in
// columns of four.
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class TruckDelivery : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr std::string_view kDeliverState = "Deliver";
  static constexpr std::string_view kUnloadEvent = "ThrowBoxes";
  static constexpr int kColumnHeight = 4;
  static constexpr float kColumnStep = -0.8f;  // along world x
  static constexpr float kRowStep = 0.4f;      // upwards

  engine::Handle<engine::GameObject> boxPoint;
  std::vector<engine::Handle<engine::GameObject>> boxes;  // in loading order
  engine::Handle<engine::Animator> anim;
  engine::AudioClipRef arriveSound;  // once a load, as the truck pulls up
  bool isDataSet = false;

  void AddToTruck(engine::GameObject& box);
  // The unloading moment: every box loaded so far is put down and shown.
  void ThrowBoxes();
  void OnAnimationEvent(std::string_view function) override;
};

}  // namespace game
