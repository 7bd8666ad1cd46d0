/*
 * Turns horizontal pointer movement into a spin. Each update while the pointer is held compares
 * its position with the last one, and the turn is applied only if a ray through the pointer hits
 * the touch area.
 */
#include "game/customization/RotateWithMouse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/SceneTaps.h"

namespace game {

bool RotateWithMouse::OverTheArea(engine::Vec2 pointer) const {
  const engine::Camera* camera = cam ? cam.get() : engine::Camera::main();
  if (!camera || !rotationAreaCollider) return false;
  // The ray tests only the area's own layer, so colliders on other layers cannot block it.
  const unsigned layer = 1u << rotationAreaCollider->gameObject().layer;
  const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(pointer), kReach, layer, true);
  return hit && hit->collider == rotationAreaCollider.get();
}

void RotateWithMouse::Update() {
  const engine::ScenePointer& pointer = engine::SceneTaps::pointer();
  if (!pointer.held) {
    tracking_ = false;
    return;
  }
  // The first held frame only records the position; otherwise a new press would spin the bag by
  // the distance from the previous one. Later, 20 pixels to the right give 2 units, which at speed
  // 500 and a 0.02 second frame turn it by -20.
  const float moved = tracking_ ? (pointer.position.x - last_.x) / kPixelsPerUnit : 0;
  tracking_ = true;
  // Recorded even off the area, so a drag that enters it does not bring along the distance covered
  // outside.
  last_ = pointer.position;
  if (moved == 0 || !OverTheArea(pointer.position)) return;
  transform().Rotate({0, -moved * rotationSpeed * engine::Time::deltaTime(), 0});
}

}  // namespace game
