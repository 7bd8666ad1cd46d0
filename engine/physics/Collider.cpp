/*
 * Ties a collider's life and settings to its body in the physics world. Enabling registers it,
 * disabling unregisters it, and destroying makes the system forget it. Size setters store the
 * value and call ShapeChanged, which updates a live body or registers or unregisters the collider
 * when its shape has appeared or gone. Each subclass's MakeShape turns local sizes and the world
 * scale into world units.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
std::uint32_t g_nextColliderId = 1;

Vec3 Abs(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
}  // namespace

Collider::Collider() : id_(g_nextColliderId++) {}

void Collider::OnEnable() { gameObject().world().System<PhysicsSystem>().Register(*this); }

void Collider::OnDisable() {
  if (system_) system_->Unregister(*this);
}

void Collider::OnDestroy() {
  if (system_) system_->Forget(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  const bool live = body_ != physics::kNoBody;
  // Unregister must still see the old flag and Register the new one, so the flag changes in
  // between.
  if (live) system_->Unregister(*this);
  isTrigger_ = trigger;
  if (live) system_->Register(*this);
}

void Collider::SetCenter(Vec3 center) {
  center_ = center;
  if (body_ != physics::kNoBody) system_->SyncCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* rb = gameObject().GetComponent<Rigidbody>();
  return rb && !rb->removed_ && rb->bodyCollider() == this ? rb : nullptr;
}

void Collider::ShapeChanged() {
  if (body_ != physics::kNoBody) {
    if (hasShape())
      system_->world().SetShape(body_, MakeShape(syncedScale_));
    else
      system_->Unregister(*this);
  } else if (isActiveAndEnabled()) {
    // Reached when a shape turns up late, such as a MeshCollider enabled before it got its mesh.
    gameObject().world().System<PhysicsSystem>().Register(*this);
  }
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  ShapeChanged();
}

physics::Shape BoxCollider::MakeShape(Vec3 lossyScale) const {
  return physics::Shape::Box(Scale(Abs(size_), Abs(lossyScale)) * 0.5f);
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

physics::Shape SphereCollider::MakeShape(Vec3 lossyScale) const {
  Vec3 s = Abs(lossyScale);
  // The largest axis scale counts, as a sphere can't stretch: radius 0.5 at scale (1, 3, 2) gives
  // 1.5.
  return physics::Shape::Sphere(std::abs(radius_) * std::max({s.x, s.y, s.z}));
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  direction_ = std::clamp(axis, 0, 2);
  ShapeChanged();
}

physics::Shape CapsuleCollider::MakeShape(Vec3 lossyScale) const {
  Vec3 s = Abs(lossyScale);
  float across = direction_ == 0   ? std::max(s.y, s.z)
                 : direction_ == 1 ? std::max(s.x, s.z)
                                   : std::max(s.x, s.y);
  float radius = std::abs(radius_) * across;
  // With direction 1, radius 0.5, height 2 and scale (2, 1, 1), the radius becomes 1 and the
  // height stays 2, just the two caps.
  float height = std::max(std::abs(height_) * s[direction_], 2 * radius);
  return physics::Shape::Capsule(radius, height, direction_);
}

void MeshCollider::SetMesh(std::shared_ptr<const physics::TriangleMesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

physics::Shape MeshCollider::MakeShape(Vec3 lossyScale) const {
  return physics::Shape::Mesh(mesh_, lossyScale);
}

}  // namespace engine
