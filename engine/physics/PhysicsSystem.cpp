/*
 * Ties colliders to bodies in a physics world and keeps the two in step. Register builds a body
 * from a collider's Transform, shape and rigid body; Unregister takes it out again. A fixed step
 * pushes edited Transforms into the world, simulates, writes the moved poses back, syncs the
 * riders and then updates triggers. The Transform version stored in the collider tells an edit by
 * game code from a pose that physics wrote itself.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using physics::BodyId;
using physics::BodyType;
using physics::kNoBody;

namespace {

struct Pose {
  Vec3 position;
  Quat rotation;
};

// An upright body keeps its center unscaled and gets no rotation of its own. With no rotation,
// position (5,0,0), center (0,1,0) and scale 2, the body sits at (5,2,0), or at (5,1,0) if
// upright.
Pose BodyPose(const Transform& t, Vec3 center, Vec3 scale, bool upright) {
  Quat rotation = t.rotation();
  Vec3 offset = rotation * (upright ? center : Scale(center, scale));
  return {t.position() + offset, upright ? Quat::Identity() : rotation};
}

// Ids 7 and 3 give (3, 7) in either order. The return type holds values because std::minmax yields
// references.
std::pair<std::uint32_t, std::uint32_t> Key(const Collider& a, const Collider& b) {
  return std::minmax(a.id(), b.id());
}

}  // namespace

// The controller test comes first, so it wins over a rigid body. A collider without either is
// static, and solid only if no rigid body above it still carries it.
PhysicsSystem::BodyKind PhysicsSystem::KindOf(const Collider& collider, const Rigidbody* rigidbody) const {
  if (dynamic_cast<const CharacterController*>(&collider)) return {BodyType::Kinematic, true};
  if (rigidbody) return {rigidbody->isKinematic() ? BodyType::Kinematic : BodyType::Dynamic, true};
  const Rigidbody* carrier = collider.gameObject().GetComponentInParent<Rigidbody>();
  return {BodyType::Static, !carrier || carrier->removed_};
}

void PhysicsSystem::Register(Collider& c) {
  c.system_ = this;
  if (c.body_ != kNoBody || !c.hasShape()) return;
  Transform& t = c.transform();
  Rigidbody* rb = c.attachedRigidbody();
  BodyKind kind = KindOf(c, rb);
  c.syncedScale_ = t.lossyScale();
  Pose pose = BodyPose(t, c.center(), c.syncedScale_, c.staysUpright());
  physics::BodyDesc desc;
  desc.shape = c.MakeShape(c.syncedScale_);
  desc.position = pose.position;
  desc.rotation = pose.rotation;
  desc.type = kind.type;
  desc.collidesWithBodies = kind.solid;
  desc.isTrigger = c.isTrigger();
  if (rb) {
    desc.mass = rb->mass();
    desc.useGravity = rb->useGravity();
    desc.collisionDetection = rb->collisionDetectionMode();
    // Velocities saved by Unregister return here, so re-creating a body keeps its motion.
    desc.velocity = rb->velocity_;
    desc.angularVelocity = rb->angularVelocity_;
  }
  c.body_ = world_.Add(desc);
  c.syncedVersion_ = t.version();
  c.syncedParent_ = t.parent();
  if (byBody_.size() <= c.body_) byBody_.resize(c.body_ + 1, nullptr);
  byBody_[c.body_] = &c;
  c.registeredIndex_ = registered_.size();
  registered_.push_back(&c);
  // The world forgets ignored pairs when a body is removed; the id pairs outlive it and are
  // applied again to partners that have a body now.
  for (const auto& [a, b] : ignoredPairs_) {
    if (a != c.id() && b != c.id()) continue;
    std::uint32_t partnerId = a == c.id() ? b : a;
    for (Collider* other : registered_)
      if (other->id() == partnerId) world_.SetIgnoreCollision(c.body_, other->body_, true);
  }
  if (c.isTrigger()) triggers_.AddTrigger(c);
}

void PhysicsSystem::Unregister(Collider& c) {
  if (c.body_ == kNoBody) return;
  // Must happen before the body is removed, as the world is the source of these velocities.
  if (Rigidbody* rb = c.attachedRigidbody(); rb && world_.Type(c.body_) == BodyType::Dynamic) {
    rb->velocity_ = world_.Velocity(c.body_);
    rb->angularVelocity_ = world_.AngularVelocity(c.body_);
  }
  // Swap with the last entry and pop, so removal needs no search; this also holds when c is itself
  // the last.
  Collider* last = registered_.back();
  registered_[c.registeredIndex_] = last;
  last->registeredIndex_ = c.registeredIndex_;
  registered_.pop_back();
  byBody_[c.body_] = nullptr;
  world_.Remove(c.body_);
  c.body_ = kNoBody;
  // Out of the world before anyone hears of it, so that exit handlers see the new state.
  triggers_.Remove(c);
}

void PhysicsSystem::Forget(Collider& c) {
  std::erase_if(ignoredPairs_, [&c](const auto& key) { return key.first == c.id() || key.second == c.id(); });
}

void PhysicsSystem::RefreshBody(Rigidbody& rigidbody) {
  Collider* c = rigidbody.bodyCollider();
  if (!c || c->body_ == kNoBody) return;
  BodyKind wanted = KindOf(*c, c->attachedRigidbody());
  if (wanted.type == world_.Type(c->body_)) return;
  Unregister(*c);
  Register(*c);
}

Collider* PhysicsSystem::ColliderOf(BodyId body) const {
  return body < byBody_.size() ? byBody_[body] : nullptr;
}

void PhysicsSystem::SyncCollider(Collider& c) {
  if (c.body_ == kNoBody) return;
  Transform& t = c.transform();
  if (t.parent() != c.syncedParent_) {
    // Put under or taken from a rigid body: riding colliders stop pushing bodies.
    c.syncedParent_ = t.parent();
    world_.SetCollidesWithBodies(c.body_, KindOf(c, c.attachedRigidbody()).solid);
  }
  Vec3 scale = t.lossyScale();
  // Rebuilding a shape re-inserts the body, so it is done only when the scale really changed.
  if (!(scale == c.syncedScale_)) {
    c.syncedScale_ = scale;
    world_.SetShape(c.body_, c.MakeShape(scale));
  }
  Pose pose = BodyPose(t, c.center(), scale, c.staysUpright());
  world_.SetPose(c.body_, pose.position, pose.rotation);
  c.syncedVersion_ = t.version();
}

void PhysicsSystem::SyncTransforms() {
  for (Collider* c : registered_)
    if (c->transform().version() != c->syncedVersion_) SyncCollider(*c);
}

// Undoes BodyPose for a collider that turns with its Transform. Storing the new version keeps the
// next sync from sending the pose back, which would wake the body through SetPose.
void PhysicsSystem::WritePose(Collider& c) {
  Transform& t = c.transform();
  Quat rotation = world_.Rotation(c.body_);
  Vec3 position = world_.Position(c.body_) - rotation * Scale(c.center(), c.syncedScale_);
  t.SetPositionAndRotation(position, rotation);
  c.syncedVersion_ = t.version();
}

void PhysicsSystem::FixedStep(float dt) {
  SyncTransforms();
  world_.Step(dt);
  for (BodyId body : world_.awakeDynamicBodies())
    if (Collider* c = ColliderOf(body)) WritePose(*c);
  // Colliders riding on the bodies just moved.
  SyncTransforms();
  triggers_.Update(*this);
}

std::optional<RaycastHit> PhysicsSystem::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                 unsigned layerMask, bool queryTriggers) {
  SyncTransforms();
  auto hit = world_.Raycast(origin, direction, maxDistance, queryTriggers, [this, layerMask](BodyId body) {
    Collider* c = ColliderOf(body);
    return c && (layerMask & LayerMask::Of(c->gameObject().layer)) != 0;
  });
  if (!hit) return std::nullopt;
  return RaycastHit{ColliderOf(hit->body), hit->point, hit->normal, hit->distance};
}

void PhysicsSystem::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (&a == &b) return;
  a.system_ = b.system_ = this;
  if (ignore)
    ignoredPairs_.insert(Key(a, b));
  else
    ignoredPairs_.erase(Key(a, b));
  if (a.body_ != kNoBody && b.body_ != kNoBody) world_.SetIgnoreCollision(a.body_, b.body_, ignore);
}

// Answers from collider ids, so it also works while either collider has no body.
bool PhysicsSystem::IsIgnoring(const Collider& a, const Collider& b) const {
  return ignoredPairs_.count(Key(a, b)) > 0;
}

}  // namespace engine
