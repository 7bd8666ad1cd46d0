/*
 * Finds the scene object under the pointer, with a cache so that repeated questions with the same
 * distance and mask share one cast. The static SceneTaps calls go through the UiSystem's cache,
 * which holds a replaceable raycaster and by default casts a ray from the main camera into
 * physics.
 */
#include "engine/ui/SceneTaps.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// In SceneTapsPhysics.cpp: the physics and render headers each define a Ray of their own.
GameObject* SceneTapPhysicsCast(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask);

namespace {

GameObject* CastFromMainCamera(Vec2 screenPoint, float maxDistance, unsigned layerMask) {
  Camera* camera = Camera::main();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  return SceneTapPhysicsCast(ray.origin, ray.direction, maxDistance, layerMask);
}

}  // namespace

const ScenePointer& SceneTaps::pointer() { return UiSystem::Get().scenePointer(); }

GameObject* SceneTaps::Cast(float maxDistance, unsigned layerMask) {
  UiSystem& ui = UiSystem::Get();
  return ui.sceneTaps().Cast(ui.scenePointer(), maxDistance, layerMask);
}

void SceneTaps::SetRaycaster(Raycaster raycaster) {
  UiSystem::Get().sceneTaps().SetRaycaster(std::move(raycaster));
}

SceneTapCache::SceneTapCache() : raycaster_(CastFromMainCamera) {}

void SceneTapCache::SetRaycaster(SceneTaps::Raycaster raycaster) {
  // An empty raycaster brings back the camera cast. Stored answers came from the previous
  // raycaster, so they are dropped.
  raycaster_ = raycaster ? std::move(raycaster) : SceneTaps::Raycaster(CastFromMainCamera);
  casts_.clear();
}

GameObject* SceneTapCache::Cast(const ScenePointer& pointer, float maxDistance, unsigned layerMask) {
  if (!pointer.pressedThisFrame && !pointer.held && !pointer.releasedThisFrame) return nullptr;
  // The key is distance and mask; the pointer position is not part of it.
  for (const Entry& e : casts_)
    if (e.maxDistance == maxDistance && e.layerMask == layerMask) return e.hit.get();
  GameObject* hit = raycaster_(pointer.position, maxDistance, layerMask);
  // Misses are stored too, so a null hit is not cast again.
  casts_.push_back({maxDistance, layerMask, Handle<GameObject>(hit)});
  return hit;
}

}  // namespace engine
