#pragma once
// Physics queries of the running World: rays, pairs that ignore each other, gravity.
#include <limits>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Collider;

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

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

// The ray from a camera through a point on the screen, in pixels with the origin at the
// bottom-left corner and y up (as pointer positions are reported). The ray starts at the camera.
Ray ScreenPointToRay(Vec3 cameraPosition, Quat cameraRotation, float verticalFieldOfViewDegrees,
                     Vec2 screenPoint, Vec2 screenSize);

}  // namespace engine
