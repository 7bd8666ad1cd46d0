#pragma once
// Scene tap targets: a press that no widget took (or one on the look touchpad) is cast into the
// scene as a ray from the main camera through its screen point. Game components poll it, as
// an object's tap target does every frame:
//
//   const ScenePointer& p = SceneTaps::pointer();
//   if (p.pressedThisFrame)
//     if (GameObject* hit = SceneTaps::Cast(10, tapMask); hit && hit == &gameObject()) ...
//
// Each distinct (distance, mask) is cast once a frame, however many targets ask. Tap targets
// are usually triggers on their own layer, so the cast includes triggers; the mask selects.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// The pointer that is not on a widget (or is on the look touchpad): the first such press,
// followed until it is released. Pixels, origin at the bottom left.
struct ScenePointer {
  bool pressedThisFrame = false;
  bool held = false;
  bool releasedThisFrame = false;
  // Released this frame without having travelled a drag's distance: a tap, not a look swipe.
  bool tappedThisFrame = false;
  Vec2 position;
};

struct SceneTaps {
  // Finds the object hit first along the ray through a screen point, or nothing.
  using Raycaster = std::function<GameObject*(Vec2 screenPoint, float maxDistance, unsigned layerMask)>;

  static const ScenePointer& pointer();
  // The object under the scene pointer within the distance and mask, or null when there is no
  // scene pointer this frame (none held, pressed or released) or nothing is hit.
  static GameObject* Cast(float maxDistance, unsigned layerMask);
  // Replaces the cast (tests, or a view that is not the main camera's). Null restores the main
  // camera's ray against the physics scene.
  static void SetRaycaster(Raycaster raycaster);
};

// The per-World state behind SceneTaps; lives in the UiSystem.
class SceneTapCache {
 public:
  SceneTapCache();
  void BeginFrame() { casts_.clear(); }
  GameObject* Cast(const ScenePointer& pointer, float maxDistance, unsigned layerMask);
  void SetRaycaster(SceneTaps::Raycaster raycaster);

 private:
  struct Entry {
    float maxDistance;
    unsigned layerMask;
    Handle<GameObject> hit;
  };
  SceneTaps::Raycaster raycaster_;
  std::vector<Entry> casts_;
};

}  // namespace engine
