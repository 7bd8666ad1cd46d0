/*
 * Moves an object to a new pose along an arc over several frames, and changes layers, parents and
 * local poses at once. StartLerpingInArc either lands the object itself or starts the MoveInArc
 * routine, and both set the final pose through OnLerpComplete before they call the action. _utils
 * gives callers the component on which such routines run, found once and kept in a handle.
 */
#include "game/core/Utilities.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

using engine::Transform;
using engine::Vec3;

namespace {

engine::Handle<Utilities>& Remembered() {
  static engine::Handle<Utilities> utilities;
  return utilities;
}

void SetLayer(Transform& trans, int layer) {
  trans.gameObject().layer = layer;
  for (int i = 0; i < trans.childCount(); ++i) SetLayer(*trans.GetChild(i), layer);
}

}  // namespace

Utilities* Utilities::_utils() {
  engine::Handle<Utilities>& utilities = Remembered();
  // Without a current world the search is skipped and the result is null; the next call tries
  // again.
  if (!utilities && engine::World::HasCurrent())
    utilities.Reset(engine::World::Current().FindObjectOfType<Utilities>());
  return utilities.get();
}

engine::RoutineId Utilities::StartLerpingInArc(Transform& transform, const CR_Data& data,
                                               std::function<void(bool)> action) {
  if (!isActiveAndEnabled()) {
    // No routine can run here: land the object at once rather than leave it stranded mid-way.
    engine::Log::Warning("Utilities is inactive: {} lands without its arc", transform.gameObject().name);
    OnLerpComplete(transform, data);
    if (action) action(true);
    return 0;
  }
  // The routine gets a handle instead of the reference, because the object may be destroyed
  // between two frames.
  return StartCoroutine(MoveInArc(&transform.gameObject(), data, std::move(action)));
}

engine::Routine Utilities::MoveInArc(engine::Handle<engine::GameObject> target, CR_Data data,
                                     std::function<void(bool)> action) {
  const Transform& start = target->transform();
  const Vec3 p0 = start.localPosition();
  const engine::Quat r0 = start.localRotation();
  const Vec3 s0 = start.localScale();
  const engine::Quat r1 = engine::Quat::Euler(data.rotation);
  float elapsed = 0.0f;
  // Written so that a zero or NaN duration snaps at once instead of dividing by it.
  while (elapsed < data.duration) {
    elapsed += engine::Time::deltaTime();
    const float t = engine::Clamp01(elapsed / data.duration);
    Transform& trans = target->transform();
    Vec3 position = engine::Lerp(p0, data.positon, t);
    // The sine is 0 at the start, 1 halfway and about 0 at the end: from y 1 to y 1 with height 2,
    // t = 0.5 gives y = 3.
    position.y += data.height * std::sin(t * std::numbers::pi_v<float>);
    trans.SetLocalPosition(position);
    trans.SetLocalRotation(engine::Quat::Slerp(r0, r1, t));
    trans.SetLocalScale(engine::Lerp(s0, data.scale, t));
    co_await engine::NextFrame{};
    if (!target) co_return;
  }
  // Sets the exact target, which the rounded sine can miss slightly, and does the whole move when
  // the loop never ran.
  OnLerpComplete(target->transform(), data);
  if (action) action(true);
}

void Utilities::OnLerpComplete(Transform& transform, const CR_Data& data) {
  transform.SetLocalPosition(data.positon);
  transform.SetLocalRotation(engine::Quat::Euler(data.rotation));
  transform.SetLocalScale(data.scale);
}

void Utilities::ChangeLayersRecursively(Transform& trans, std::string_view layerName) {
  const int layer = engine::Layers::NameToLayer(layerName);
  if (layer < 0) {
    engine::Log::Warning("ChangeLayersRecursively: no layer named \"{}\" (object {})", layerName,
                         trans.gameObject().name);
    return;
  }
  SetLayer(trans, layer);
}

void Utilities::UpdateLocation(Transform& trans, Transform* parent, Vec3 scale, Vec3 position,
                               Vec3 rotation) {
  trans.SetParent(parent, false);
  trans.SetLocalScale(scale);
  trans.SetLocalPosition(position);
  trans.SetLocalEulerAngles(rotation);
}

bool Utilities::RandomnessIsInFavor() {
  // Draws 0 to 5, the upper bound being excluded; 0 and 4 are the two losing draws.
  const int draw = engine::Random::Range(0, 6);
  return draw == 1 || draw == 2 || draw == 3 || draw == 5;
}

}  // namespace game
