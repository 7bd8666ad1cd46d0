#pragma once
// Moves one object between the local pose it started in and an end pose (a tool tilting in the
// hand), position linearly and rotation spherically.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace game {

class StandAnimation : public engine::Component {
 public:
  static constexpr float kLerpDuration = 0.25f;

  engine::Handle<engine::GameObject> objectToAnimate;
  engine::Vec3 endPos, endRotation;             // Euler degrees
  engine::Vec3 start_Position, start_Rotation;  // recorded when the component starts
  engine::RoutineId Cor_Lerp = 0;

  void Start() override;
  void StartLerping() { MoveTo(endPos, endRotation, kLerpDuration); }
  // Back to the recorded start pose at once.
  void ResetLerping();

 private:
  void MoveTo(engine::Vec3 position, engine::Vec3 euler, float duration);
  engine::Routine Lerp(engine::Vec3 position, engine::Quat rotation, float duration);
  bool recorded_ = false;
};

}  // namespace game
