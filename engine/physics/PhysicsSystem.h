#pragma once
// The World's physics: keeps a body for every active collider, steps them at the fixed rate,
// writes simulated poses back to Transforms and delivers trigger contacts. Reach it through
// the components and Physics; `World::System<PhysicsSystem>()` gives the system itself.
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerContacts.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsSystem : public WorldSystem {
 public:
  void FixedStep(float dt) override;

  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask,
                                    bool queryTriggers);
  void IgnoreCollision(Collider& a, Collider& b, bool ignore);
  bool IsIgnoring(const Collider& a, const Collider& b) const;

  // Brings every body in line with its Transform; queries and steps do this first.
  void SyncTransforms();

  physics::PhysicsWorld& world() { return world_; }
  // The collider of a live body, or null.
  Collider* ColliderOf(physics::BodyId body) const;
  std::size_t colliderCount() const { return registered_.size(); }

  // Used by the components.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Forget(Collider& collider);
  void SyncCollider(Collider& collider);
  // Re-creates the body of `rigidbody`'s collider after the body was added or removed.
  void RefreshBody(Rigidbody& rigidbody);

 private:
  struct BodyKind {
    physics::BodyType type;
    bool solid;
  };
  BodyKind KindOf(const Collider& collider, const Rigidbody* rigidbody) const;
  void WritePose(Collider& collider);

  physics::PhysicsWorld world_;
  std::vector<Collider*> byBody_;                                   // index = body id
  std::vector<Collider*> registered_;                               // every live collider
  std::set<std::pair<std::uint32_t, std::uint32_t>> ignoredPairs_;  // collider ids, smaller first
  TriggerContacts triggers_;
};

}  // namespace engine
