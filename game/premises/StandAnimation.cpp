/*
 * Moves an object to a given local pose over a set time, and can return it at once to the pose
 * recorded in Start. MoveTo and ResetLerping both stop the routine in Cor_Lerp first, so one move
 * at a time works on the object.
 */
#include "game/premises/StandAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void StandAnimation::Start() {
  if (!objectToAnimate) return;
  start_Position = objectToAnimate->transform().localPosition();
  start_Rotation = objectToAnimate->transform().localEulerAngles();
  recorded_ = true;
}

void StandAnimation::ResetLerping() {
  if (!recorded_ || !objectToAnimate) return;  // never moved: it still stands at its start
  // A move left running would pull the object away from its start pose again on the next frame.
  StopCoroutine(Cor_Lerp);
  objectToAnimate->transform().SetLocalPosition(start_Position);
  objectToAnimate->transform().SetLocalEulerAngles(start_Rotation);
}

void StandAnimation::MoveTo(engine::Vec3 position, engine::Vec3 euler, float duration) {
  if (!objectToAnimate) return;
  StopCoroutine(Cor_Lerp);
  Cor_Lerp = StartCoroutine(Lerp(position, engine::Quat::Euler(euler), duration));
}

engine::Routine StandAnimation::Lerp(engine::Vec3 position, engine::Quat rotation, float duration) {
  engine::Transform& t = objectToAnimate->transform();
  // The move starts from the current pose, so one begun halfway through another does not jump.
  const engine::Vec3 fromPosition = t.localPosition();
  const engine::Quat fromRotation = t.localRotation();
  for (float elapsed = 0; elapsed < duration;) {
    co_await engine::NextFrame{};
    // The object can be destroyed during the wait, and t refers to its transform, so this test has
    // to come before t is used.
    if (!objectToAnimate) co_return;
    elapsed += engine::Time::deltaTime();
    // A long last frame still lands on the target: 0.3 s into a 0.25 s move gives 1, not 1.2.
    const float k = engine::Clamp01(elapsed / duration);
    t.SetLocalPosition(engine::Lerp(fromPosition, position, k));
    t.SetLocalRotation(engine::Quat::Slerp(fromRotation, rotation, k));
  }
}

}  // namespace game
