/*
 * Tests whether a screen point lies on a given scene object. PointerRayHits casts from the
 * player's camera, which FindPlayerCamera reaches through the object that carries the hands.
 */
#include "game/player/TouchTarget.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/EventsManager.h"
#include "game/player/Pl_InteractionsDetector.h"
#include "game/player/Pl_InteractionsManager.h"

namespace game {

engine::Camera* FindPlayerCamera() {
  Pl_InteractionsManager* hands = EventsManager::GetPl_InteractionManager();
  if (!hands) return nullptr;
  auto* detector = hands->gameObject().GetComponent<Pl_InteractionsDetector>();
  if (!detector || !detector->fpsCamera) return nullptr;
  return detector->fpsCamera->GetComponent<engine::Camera>();
}

bool PointerRayHits(const engine::GameObject& target, engine::Handle<engine::Camera>& camera,
                    engine::Vec2 screenPoint, unsigned mask) {
  // The handle belongs to the caller, so a camera once found is reused, and a failed search is
  // repeated at the next call.
  if (!camera) camera = FindPlayerCamera();
  if (!camera) return false;
  const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), kTouchRange, mask);
  // Compares object identity, so a collider on a child of the target does not count.
  return hit && &hit->collider->gameObject() == &target;
}

}  // namespace game
