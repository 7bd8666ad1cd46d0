#pragma once
// The rigid-body world in the game's own types, over Bullet (kept out of this header). Bodies
// are addressed by id; the components (Collider, Rigidbody, CharacterController) map scene
// objects onto them. Everything runs in fixed steps and in a deterministic order.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine::physics {

using BodyId = std::uint32_t;
inline constexpr BodyId kNoBody = 0;

struct TriangleMesh {
  std::vector<Vec3> vertices;
  std::vector<int> indices;  // three per triangle
};

// Collision shape in world units (scale already applied), centred on the body's origin.
struct Shape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  float radius = 0.5f;                 // sphere, capsule
  float height = 2;                    // capsule, caps included
  int axis = 1;                        // capsule: 0 = X, 1 = Y, 2 = Z
  std::shared_ptr<const TriangleMesh> mesh;
  Vec3 meshScale{1, 1, 1};

  static Shape Box(Vec3 halfExtents) {
    Shape s;
    s.halfExtents = halfExtents;
    return s;
  }
  static Shape Sphere(float radius) {
    Shape s;
    s.kind = Kind::Sphere;
    s.radius = radius;
    return s;
  }
  static Shape Capsule(float radius, float height, int axis = 1) {
    Shape s;
    s.kind = Kind::Capsule;
    s.radius = radius;
    s.height = height;
    s.axis = axis;
    return s;
  }
  static Shape Mesh(std::shared_ptr<const TriangleMesh> mesh, Vec3 scale = Vec3::One()) {
    Shape s;
    s.kind = Kind::Mesh;
    s.mesh = std::move(mesh);
    s.meshScale = scale;
    return s;
  }
  bool operator==(const Shape&) const = default;
};

// Static bodies never move by themselves (moving one by hand is allowed); kinematic bodies are
// moved by hand and push dynamic ones; dynamic bodies are simulated.
enum class BodyType { Static, Kinematic, Dynamic };
// Bullet has no speculative contacts: every continuous mode uses swept-sphere CCD.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

struct BodyDesc {
  Shape shape;
  Vec3 position;
  Quat rotation;
  BodyType type = BodyType::Static;
  bool isTrigger = false;  // overlaps are reported, nothing collides with it
  // False: seen by queries (rays, sweeps, overlaps) only; simulated bodies pass through it.
  bool collidesWithBodies = true;
  float mass = 1;
  bool useGravity = true;
  CollisionDetectionMode collisionDetection = CollisionDetectionMode::Discrete;
  Vec3 velocity;
  Vec3 angularVelocity;
};

struct Hit {
  BodyId body = kNoBody;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

struct Contact {
  BodyId other = kNoBody;
  Vec3 normal;      // points from the other body towards this one
  float depth = 0;  // penetration, positive when overlapping
};

class PhysicsWorld {
 public:
  // Decides per body whether a query sees it.
  using Filter = std::function<bool(BodyId)>;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  BodyId Add(const BodyDesc& desc);
  void Remove(BodyId id);
  bool Contains(BodyId id) const;
  std::size_t bodyCount() const;

  // Moves a body at once (a teleport: no velocity comes of it); bodies resting against a moved
  // static one wake up.
  void SetPose(BodyId id, Vec3 position, Quat rotation);
  Vec3 Position(BodyId id) const;
  Quat Rotation(BodyId id) const;
  void SetShape(BodyId id, const Shape& shape);
  const Shape& GetShape(BodyId id) const;
  // Keeps the pose. A body that stops being dynamic loses its velocity.
  void SetType(BodyId id, BodyType type);
  BodyType Type(BodyId id) const;
  bool IsTrigger(BodyId id) const;
  void SetCollidesWithBodies(BodyId id, bool collides);
  void SetMass(BodyId id, float mass);
  void SetUseGravity(BodyId id, bool useGravity);
  void SetCollisionDetection(BodyId id, CollisionDetectionMode mode);

  Vec3 Velocity(BodyId id) const;
  void SetVelocity(BodyId id, Vec3 velocity);
  Vec3 AngularVelocity(BodyId id) const;
  void SetAngularVelocity(BodyId id, Vec3 velocity);
  // Instant change of momentum (mass × velocity), and a force acting through the next step.
  void ApplyImpulse(BodyId id, Vec3 impulse);
  void ApplyForce(BodyId id, Vec3 force);
  void Sleep(BodyId id);
  void WakeUp(BodyId id);
  bool IsSleeping(BodyId id) const;

  void SetIgnoreCollision(BodyId a, BodyId b, bool ignore);
  bool IsIgnoringCollision(BodyId a, BodyId b) const;
  void SetGravity(Vec3 gravity);
  Vec3 gravity() const;

  void Step(float dt);
  // Dynamic bodies awake after the last step, in id order.
  const std::vector<BodyId>& awakeDynamicBodies() const;

  // First hit along the ray; `triggers` decides whether trigger bodies can be hit. A ray that
  // starts inside a convex body does not hit that body.
  std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, bool triggers,
                             const Filter& filter) const;
  // First non-trigger body hit by body `id` (convex) moving from its pose by `motion`, the
  // body itself excluded; surfaces it moves away from are passed. Hit::distance is the
  // distance travelled before the touch.
  std::optional<Hit> Sweep(BodyId id, Vec3 motion, const Filter& filter) const;
  // Non-trigger bodies touching or overlapping body `id`, one entry per contact point.
  void Contacts(BodyId id, const Filter& filter, std::vector<Contact>& out) const;
  // Bodies (triggers excluded) overlapping body `id` by more than a touch, sorted, each once.
  void Overlapping(BodyId id, const Filter& filter, std::vector<BodyId>& out) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::physics
