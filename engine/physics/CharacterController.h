#pragma once
// An upright capsule moved by code: Move collides and slides along walls, climbs steps up to
// stepOffset and slopes up to slopeLimit, and reports whether it ended on the ground. It never
// collides with the colliders below it (what the character carries). Disabled, it is out of the
// physics world, so other code can place the object freely.
#include "engine/physics/CharacterMotion.h"
#include "engine/physics/Collider.h"

namespace engine {

using physics::CollisionFlags;

class CharacterController : public Collider {
 public:
  float stepOffset = 0.3f;
  float slopeLimit = 45;    // degrees
  float skinWidth = 0.02f;  // gap kept to every surface

  // Total height, caps included; can change at any time (crouching).
  float height() const { return height_; }
  void SetHeight(float height);
  float radius() const { return radius_; }
  void SetRadius(float radius);

  // Moves by `motion` (world units) and returns where it touched. Does nothing while disabled.
  unsigned Move(Vec3 motion);
  bool isGrounded() const { return (collisionFlags_ & physics::kCollidedBelow) != 0; }
  unsigned collisionFlags() const { return collisionFlags_; }
  // Distance actually moved by the last Move over the time step it was made in.
  Vec3 velocity() const { return velocity_; }

 protected:
  physics::Shape MakeShape(Vec3 lossyScale) const override;
  bool staysUpright() const override { return true; }

 private:
  float height_ = 2;
  float radius_ = 0.5f;
  unsigned collisionFlags_ = physics::kCollidedNone;
  Vec3 velocity_;
};

}  // namespace engine
