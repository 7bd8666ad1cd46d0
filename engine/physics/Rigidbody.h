#pragma once
// Simulates the first non-trigger collider on its object. A dynamic body writes its pose to the
// Transform after every physics step; a kinematic one follows its Transform. While that collider
// is off the body rests: velocity and impulses given meanwhile apply once it is back on.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class PhysicsSystem;
using physics::CollisionDetectionMode;

class Rigidbody : public Component {
 public:
  float mass() const { return mass_; }
  void SetMass(float mass);
  // Switching either way keeps the body where it is; a body made kinematic stops.
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  CollisionDetectionMode collisionDetectionMode() const { return collisionDetection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);

  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  // Ignored by kinematic bodies. Continuous modes act through the next physics step only.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // The collider this body simulates, or null.
  Collider* bodyCollider() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class Collider;
  friend class PhysicsSystem;
  // The live physics body, or kNoBody while the collider is off.
  physics::BodyId LiveBody() const;
  PhysicsSystem* System() const;

  float mass_ = 1;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  bool removed_ = false;
  CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
  Vec3 velocity_;  // kept while the body is not in the world
  Vec3 angularVelocity_;
};

}  // namespace engine
