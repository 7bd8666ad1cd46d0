#pragma once
// Throws a carried object forward with physics. The push grows with the distance to what the
// crosshair points at, so a throw towards a near wall is gentle and one into open space is far.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class CharacterController;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class PickableItem;
class Pl_Controller;

class Throwable : public engine::Component {
 public:
  static constexpr float kAimDistance = 50;           // the throw ray's reach
  static constexpr float kCollisionResetTime = 1.5f;  // the thrower passes through it meanwhile
  static constexpr float kStartClearance = 0.25f;     // a throw starts this far short of a wall
  // Below this height a thrown object has left the shop (through a gap, or from inside a
  // collider) and is put back on the floor.
  static constexpr float kLostBelow = -2;
  static constexpr float kFallCheckInterval = 0.25f;
  static constexpr float kReturnSearch = 4;    // metres round the thrower for a walkable spot
  static constexpr float kReturnDrop = 0.5f;  // put back this far above the floor

  engine::Handle<engine::GameObject> camTrans;
  engine::Vec3 startScale{1, 1, 1};
  engine::Handle<engine::GameObject> throwStartPoint;
  engine::Handle<engine::Collider> col;
  engine::Handle<Pl_Controller> p_Controller;
  unsigned throwDetectionMask = 0;
  engine::Handle<engine::Rigidbody> rb;
  engine::Handle<PickableItem> pickable;
  engine::RoutineId Cor_ResetCollision = 0;
  engine::RoutineId Cor_WatchTheFall = 0;

  // Remembers the player's parts and the object's own scale, collider and body.
  void SetData(PickableItem& pickableItem);
  // Called once the hands have let go of the object.
  void ThrowItem();
  // d x throwForce for a ray hit at distance d (or nothing hit within kAimDistance).
  static float ThrowImpulse(float hitDistance, float throwForce) { return hitDistance * throwForce; }

 private:
  // The start point in front of the camera, or short of whatever lies between the two (a wall
  // the player stands close to), so that nothing is thrown from inside a wall.
  engine::Vec3 ClearStart(engine::Vec3 wanted) const;
  // While the object flies: one that falls below kLostBelow comes back to the floor spot nearest
  // to where it was thrown from.
  engine::Routine WatchTheFall(engine::Vec3 thrownFrom);
  engine::Routine ResetCollision(engine::Handle<engine::Collider> collider,
                                 engine::Handle<engine::CharacterController> player);
  // The player's controller, camera, aim mask and throw start point (asked for again at the
  // throw when the player was not there yet).
  void FindPlayerParts();
  engine::CharacterController* PlayerCapsule() const;
  // Where a thrown object lies afterwards: the loose-item parent for a product item.
  engine::Transform* LandingParent() const;
};

}  // namespace game
