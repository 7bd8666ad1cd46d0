#pragma once
// Colliders give a scene object a shape in the physics world while they are active and enabled.
// A collider on an object with a Rigidbody is simulated by it (the first non-trigger collider
// there); any other collider follows its Transform. Colliders riding on a rigid body's object
// or below it are seen by rays, triggers and character controllers, while bodies pass them.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
 public:
  // A trigger reports what overlaps it (OnTriggerEnter/Stay/Exit) and stops nothing.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Offset of the shape in the object's local space.
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);
  // The rigid body that simulates this collider, or null.
  Rigidbody* attachedRigidbody() const;
  // Stable for the collider's life; orders trigger contacts.
  std::uint32_t id() const { return id_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider();
  // The shape in world units for the object's current world scale.
  virtual physics::Shape MakeShape(Vec3 lossyScale) const = 0;
  // A character's capsule stays upright whatever the object's rotation.
  virtual bool staysUpright() const { return false; }
  // False while there is nothing to build a shape from; the collider stays out of the world.
  virtual bool hasShape() const { return true; }
  // Call after a size change.
  void ShapeChanged();
  PhysicsSystem* system() const { return system_; }
  physics::BodyId body() const { return body_; }

 private:
  friend class PhysicsSystem;
  friend class Rigidbody;
  friend class TriggerContacts;
  PhysicsSystem* system_ = nullptr;  // set once the collider has met the physics
  physics::BodyId body_ = physics::kNoBody;
  std::uint32_t id_;
  std::uint64_t syncedVersion_ = 0;
  Vec3 syncedScale_;
  const Transform* syncedParent_ = nullptr;
  std::size_t registeredIndex_ = 0;
  bool isTrigger_ = false;
  Vec3 center_;
};

class BoxCollider : public Collider {
 public:
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size);

 protected:
  physics::Shape MakeShape(Vec3 lossyScale) const override;

 private:
  Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  physics::Shape MakeShape(Vec3 lossyScale) const override;

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  // Total height, caps included.
  float height() const { return height_; }
  void SetHeight(float height);
  // Axis of the capsule: 0 = X, 1 = Y, 2 = Z.
  int direction() const { return direction_; }
  void SetDirection(int axis);

 protected:
  physics::Shape MakeShape(Vec3 lossyScale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

// A triangle mesh; never simulated by a rigid body (static floors, walls, counters).
class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const physics::TriangleMesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const physics::TriangleMesh> mesh);

 protected:
  physics::Shape MakeShape(Vec3 lossyScale) const override;
  bool hasShape() const override { return mesh_ != nullptr; }

 private:
  std::shared_ptr<const physics::TriangleMesh> mesh_;
};

}  // namespace engine
