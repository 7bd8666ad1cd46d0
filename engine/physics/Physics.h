#pragma once
// Physics queries of the running World: rays, pairs that ignore each other, gravity. The ray
// through a screen point comes from Camera::ScreenPointToRay.
#include <limits>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;  // valid until the end of the frame
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

enum class ForceMode {
  Force,           // newtons, over the next physics step
  Acceleration,    // metres per second squared, over the next physics step
  Impulse,         // instant change of momentum
  VelocityChange,  // instant change of velocity
};

struct Physics {
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Every layer but "Ignore Raycast" (layer 2).
  static constexpr unsigned kDefaultRaycastLayers = ~(1u << 2);

  // The first collider hit whose object's layer is in `layerMask`. Trigger colliders are hit only
  // with `queryTriggers`; a collider the ray starts inside is not hit.
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                           unsigned layerMask = kDefaultRaycastLayers,
                                           bool queryTriggers = false);
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                           unsigned layerMask = kDefaultRaycastLayers,
                                           bool queryTriggers = false) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, queryTriggers);
  }

  // The two colliders pass through each other (bodies and character controllers alike) until
  // this is undone; it outlasts disabling either of them.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);

  static Vec3 gravity();
  static void SetGravity(Vec3 gravity);
};

}  // namespace engine
