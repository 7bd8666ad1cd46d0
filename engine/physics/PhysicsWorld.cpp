/*
 * Wraps a Bullet dynamics world and hands out integer ids in place of its objects. Add builds a
 * shape and a rigid body, sets them up in Configure and inserts them in AddToWorld; changes of
 * type, shape, mass or solidity take the body out and run the last two again. The id is stored as
 * the user index of the Bullet object, which is how callbacks find their way back to a Body. Step
 * also records which dynamic bodies may have moved, and the queries share one filter, Accepts.
 * Since bounds are not refreshed for everything in a step, code that moves a body by hand must
 * update its box.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/Log.h"

// Debian's Bullet is a single-precision build; headers that disagree corrupt memory silently.
static_assert(sizeof(btScalar) == 4, "Bullet must be used in single precision");

namespace engine::physics {
namespace {

// Broadphase groups: dynamic bodies meet everything solid, fixed (static and kinematic) bodies
// meet only dynamic ones; triggers and passive bodies meet nothing (they are only queried).
constexpr int kDynamicGroup = 1;
constexpr int kFixedGroup = 2;
constexpr int kTriggerGroup = 4;
constexpr int kPassiveGroup = 8;
constexpr float kMeshMargin = 0.01f;
// Lower bound for shape sizes in BuildShape, so that a scale of zero still gives a shape with
// volume.
constexpr float kMinExtent = 1e-3f;
constexpr float kTouchDepth = 1e-4f;  // overlap below this is a touch, not an overlap

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// The smaller id goes into the high half, so the order of arguments does not matter: (5, 2) and
// (2, 5) both give 2 * 2^32 + 5.
std::uint64_t PairKey(BodyId a, BodyId b) {
  if (a > b) std::swap(a, b);
  return (std::uint64_t{a} << 32) | b;
}

// Needs at least one whole triangle and every index in range. That also guarantees a first vertex,
// whose address BuildShape takes.
bool ValidMesh(const TriangleMesh* mesh) {
  if (!mesh || mesh->indices.empty() || mesh->indices.size() % 3 != 0) return false;
  const int count = static_cast<int>(mesh->vertices.size());
  return std::all_of(mesh->indices.begin(), mesh->indices.end(), [&](int i) { return i >= 0 && i < count; });
}

// Radius of a sphere that fits inside the shape, for continuous collision detection.
float InnerRadius(const Shape& s) {
  // Half extents (1, 0.5, 2) give 0.5. A mesh gives 0, which turns continuous detection off.
  switch (s.kind) {
    case Shape::Kind::Box: return std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
    case Shape::Kind::Sphere:
    case Shape::Kind::Capsule: return s.radius;
    case Shape::Kind::Mesh: return 0;
  }
  return 0;
}

// Whether a point given in the body's local frame lies inside a convex shape.
bool ContainsLocalPoint(const Shape& s, Vec3 p) {
  // The comparisons are strict, so a point exactly on the surface counts as outside.
  switch (s.kind) {
    case Shape::Kind::Box:
      return std::abs(p.x) < s.halfExtents.x && std::abs(p.y) < s.halfExtents.y &&
             std::abs(p.z) < s.halfExtents.z;
    case Shape::Kind::Sphere: return p.SqrLength() < s.radius * s.radius;
    case Shape::Kind::Capsule: {
      // Finds the nearest point on the capsule's core segment and measures from there. With radius
      // 0.5 and height 2, half is 0.5; a point 0.9 up the axis is clamped to 0.5, lies 0.4 away
      // and is inside. A height below the diameter gives half 0, a plain sphere.
      float half = std::max(s.height * 0.5f - s.radius, 0.0f);
      float along = std::clamp(p[s.axis], -half, half);
      Vec3 core{s.axis == 0 ? along : 0, s.axis == 1 ? along : 0, s.axis == 2 ? along : 0};
      return (p - core).SqrLength() < s.radius * s.radius;
    }
    case Shape::Kind::Mesh: return false;
  }
  return false;
}

// Bullet keeps raw pointers from the rigid body to its shape and from a mesh shape to its mesh
// data. Members are destroyed in reverse order, so meshData, btShape and rb must stay declared in
// this order.
struct Body {
  BodyId id = kNoBody;
  Shape shape;
  BodyType type = BodyType::Static;
  bool trigger = false;
  bool solid = true;
  float mass = 1;
  bool useGravity = true;
  CollisionDetectionMode collisionDetection = CollisionDetectionMode::Discrete;
  bool activeBeforeStep = false;
  std::unique_ptr<btTriangleIndexVertexArray> meshData;
  std::unique_ptr<btCollisionShape> btShape;
  std::unique_ptr<btRigidBody> rb;

  bool dynamic() const { return type == BodyType::Dynamic; }
  bool convex() const { return shape.kind != Shape::Kind::Mesh; }
};

}  // namespace

// The Bullet parts are declared before the world that points to them, and so are destroyed after
// it. The slots come later and would be destroyed while the world still exists, which is why the
// destructor takes the bodies out first.
struct PhysicsWorld::Impl {
  // Lets pairs marked as ignored through the broadphase but never into the narrow phase.
  class Dispatcher : public btCollisionDispatcher {
   public:
    Dispatcher(btCollisionConfiguration* config, const Impl& impl)
        : btCollisionDispatcher(config), impl_(impl) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
      return btCollisionDispatcher::needsCollision(a, b) &&
             !impl_.Ignored(a->getUserIndex(), b->getUserIndex());
    }

   private:
    const Impl& impl_;
  };

  btDefaultCollisionConfiguration config;
  Dispatcher dispatcher{&config, *this};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<Body>> slots;  // slot i holds body id i + 1
  std::vector<BodyId> freeIds;
  std::unordered_set<std::uint64_t> ignored;
  std::vector<BodyId> awake;
  std::vector<BodyId> dynamicBodies;  // since the last step, and those made dynamic after it
  // Buffer that Overlapping fills anew on each call, kept to avoid an allocation per query.
  std::vector<Contact> scratchContacts;
  std::size_t count = 0;

  Impl() {
    world.setGravity({0, -9.81f, 0});
    // Only awake bodies need fresh bounds each step; moved static bodies are updated by hand.
    world.setForceUpdateAllAabbs(false);
  }
  ~Impl() {
    // Bullet objects must leave the world before they are deleted.
    for (auto& body : slots)
      if (body) world.removeRigidBody(body->rb.get());
  }

  // The test for an empty set spares the hash lookup for worlds that ignore nothing; the
  // dispatcher asks this for its candidate pairs.
  bool Ignored(int a, int b) const {
    return !ignored.empty() && ignored.count(PairKey(static_cast<BodyId>(a), static_cast<BodyId>(b)));
  }

  // Ids start at 1, so id 0, an id past the end and the id of a removed body all give null.
  Body* Find(BodyId id) const { return id >= 1 && id <= slots.size() ? slots[id - 1].get() : nullptr; }
  Body& Get(BodyId id) const {
    Body* body = Find(id);
    if (!body) throw std::out_of_range("unknown physics body");
    return *body;
  }
  static const Body* FromObject(const btCollisionObject* object, const Impl& impl) {
    return impl.Find(static_cast<BodyId>(object->getUserIndex()));
  }

  // Replaces btShape and meshData from b.shape. A caller whose rigid body still points at the old
  // shape must keep that shape alive until the new one is set, as SetShape does.
  void BuildShape(Body& b) {
    const Shape& s = b.shape;
    b.meshData.reset();
    switch (s.kind) {
      case Shape::Kind::Box: {
        // For the margin below, a thinnest half extent of 0.1 gives 0.25 * 0.1 = 0.025; from 0.16
        // upward the cap of 0.04 applies.
        Vec3 h{std::max(s.halfExtents.x, kMinExtent), std::max(s.halfExtents.y, kMinExtent),
               std::max(s.halfExtents.z, kMinExtent)};
        b.btShape = std::make_unique<btBoxShape>(ToBt(h));
        // Bullet's box margin eats into small boxes; keep it below a quarter of the thinnest side.
        b.btShape->setMargin(std::min(0.04f, 0.25f * std::min({h.x, h.y, h.z})));
        break;
      }
      case Shape::Kind::Sphere:
        b.btShape = std::make_unique<btSphereShape>(std::max(s.radius, kMinExtent));
        break;
      case Shape::Kind::Capsule: {
        float r = std::max(s.radius, kMinExtent);
        // Bullet counts only the cylinder between the caps as height: height 2 with radius 0.5
        // leaves 1. A height shorter than the two caps leaves 0, which is a sphere.
        float cylinder = std::max(s.height - 2 * r, 0.0f);
        if (s.axis == 0)
          b.btShape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        else if (s.axis == 2)
          b.btShape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        else
          b.btShape = std::make_unique<btCapsuleShape>(r, cylinder);
        break;
      }
      case Shape::Kind::Mesh: {
        if (!ValidMesh(s.mesh.get())) {
          Log::Error("Physics: a mesh shape needs whole triangles with valid indices; using an empty box");
          // The stored shape is replaced too, so convex() and the inner radius agree with what
          // Bullet holds. The box cannot fail, so the recursion goes one level deep.
          b.shape = Shape::Box(Vec3{kMinExtent, kMinExtent, kMinExtent});
          BuildShape(b);
          return;
        }
        const TriangleMesh& m = *s.mesh;
        // Bullet reads through these pointers only; the shared mesh outlives the shape.
        b.meshData = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(m.indices.size() / 3), const_cast<int*>(m.indices.data()), 3 * sizeof(int),
            static_cast<int>(m.vertices.size()), const_cast<btScalar*>(&m.vertices[0].x), sizeof(Vec3));
        // Scaled on the interface before the tree is built, so that it is built once.
        b.meshData->setScaling(ToBt(s.meshScale));
        // The tree is built in this constructor, from the mesh data owned by the Body; true asks
        // for quantized bounds.
        auto mesh = std::make_unique<btBvhTriangleMeshShape>(b.meshData.get(), true);
        mesh->setMargin(kMeshMargin);
        b.btShape = std::move(mesh);
        break;
      }
    }
  }

  // Mass, flags, gravity and CCD for the body's type; the body must be out of the world.
  void Configure(Body& b) {
    btRigidBody& rb = *b.rb;
    // The stored type changes as well, so Type() reports Kinematic, AddToWorld picks the fixed
    // group and Add skips the starting velocity.
    if (b.type == BodyType::Dynamic && !b.convex()) {
      Log::Warning("Physics: a mesh body cannot be dynamic; it stays kinematic");
      b.type = BodyType::Kinematic;
    }
    // Clears what an earlier type left behind; otherwise a body turned dynamic would keep its
    // static or kinematic flag.
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (b.dynamic()) {
      // Bullet takes a mass of zero as immovable, so a dynamic body gets at least a tiny one.
      float mass = std::max(b.mass, 1e-4f);
      btVector3 inertia(0, 0, 0);
      b.btShape->calculateLocalInertia(mass, inertia);
      rb.setMassProps(mass, inertia);
      rb.setCollisionFlags(flags);
      rb.updateInertiaTensor();
    } else {
      // setMassProps marks a massless body as static by itself. The flags are written after it, so
      // that a kinematic body ends up with the kinematic flag alone.
      rb.setMassProps(0, btVector3(0, 0, 0));
      rb.setCollisionFlags(flags | (b.type == BodyType::Kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                                  : btCollisionObject::CF_STATIC_OBJECT));
      rb.setLinearVelocity({0, 0, 0});
      rb.setAngularVelocity({0, 0, 0});
      // Bullet derives a kinematic body's velocity from the gap between its interpolation and
      // world transforms; making them equal leaves no false velocity.
      rb.setInterpolationWorldTransform(rb.getWorldTransform());
    }
    // A body that moves farther than the threshold in one step is swept as a smaller sphere. An
    // inner radius of 0.5 gives a threshold of 0.25 and a swept radius of 0.4; a threshold of 0
    // switches this off. SetCollisionDetection repeats these factors, so change both together.
    float inner = InnerRadius(b.shape);
    bool ccd = b.dynamic() && b.collisionDetection != CollisionDetectionMode::Discrete && inner > 0;
    rb.setCcdMotionThreshold(ccd ? 0.5f * inner : 0.0f);
    rb.setCcdSweptSphereRadius(ccd ? 0.8f * inner : 0.0f);
  }

  void AddToWorld(Body& b) {
    btRigidBody& rb = *b.rb;
    // Being a trigger outranks being passive, and both outrank the type.
    int group = b.trigger     ? kTriggerGroup
                : !b.solid    ? kPassiveGroup
                : b.dynamic() ? kDynamicGroup
                              : kFixedGroup;
    // Bullet pairs two bodies only if each one's mask holds the other's group. Dynamic (group 1,
    // mask 3) and fixed (group 2, mask 1) accept each other; two fixed bodies do not, as 2 & 1 is
    // 0.
    int mask = (b.trigger || !b.solid) ? 0 : b.dynamic() ? (kDynamicGroup | kFixedGroup) : kDynamicGroup;
    world.addRigidBody(&rb, group, mask);
    if (b.type == BodyType::Kinematic) rb.forceActivationState(DISABLE_DEACTIVATION);
    if (b.dynamic()) {
      // The id may still be listed from before a re-insertion, or from a removed body whose id was
      // reused.
      if (std::find(dynamicBodies.begin(), dynamicBodies.end(), b.id) == dynamicBodies.end())
        dynamicBodies.push_back(b.id);
      // A body that was kinematic carries DISABLE_DEACTIVATION, which the plain setter does not
      // overwrite. Without forcing the state it could never fall asleep again.
      rb.forceActivationState(ACTIVE_TAG);
      rb.setDeactivationTime(0);
    }
    // Has to follow addRigidBody, which gives a dynamic body the world's gravity and would undo a
    // useGravity of false.
    ApplyGravity(b);
    world.updateSingleAabb(&rb);
  }

  void ApplyGravity(Body& b) {
    b.rb->setGravity(b.dynamic() && b.useGravity ? world.getGravity() : btVector3(0, 0, 0));
  }

  // Re-inserts the body so that the broadphase and the solver see its new nature.
  void Reinsert(Body& b) {
    // Group and mask are fixed at insertion, so a change of type or solidity takes effect only by
    // leaving the world and entering it again. Leaving also drops the body's cached pairs.
    world.removeRigidBody(b.rb.get());
    Configure(b);
    AddToWorld(b);
  }

  // What rests in a box wakes up. Bodies that can sleep are few (walls, stands and walkers are
  // fixed), so looking at each of their broadphase boxes is cheaper than a query of the tree;
  // it finds the same bodies, as it tests the same boxes.
  static constexpr std::size_t kWakeScanLimit = 64;
  void WakeBodiesIn(const btVector3& min, const btVector3& max) {
    if (dynamicBodies.size() <= kWakeScanLimit) {
      const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
      for (BodyId id : dynamicBodies) {
        const Body* b = Find(id);
        // The list is rebuilt only in Step, so until then it can name bodies that were removed or
        // are no longer dynamic.
        if (!b || !b->dynamic()) continue;
        // The cast relies on the broadphase being a btDbvtBroadphase, whose proxies hold their
        // tree leaf; replace both together.
        const auto* proxy = static_cast<const btDbvtProxy*>(b->rb->getBroadphaseHandle());
        if (proxy && Intersect(proxy->leaf->volume, box)) b->rb->activate(true);
      }
      return;
    }
    struct Waker : btBroadphaseAabbCallback {
      bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // Same outcome as the scan above: fixed bodies are passed over, and returning true keeps
        // the search going.
        if (!object->isStaticOrKinematicObject()) object->activate(true);
        return true;
      }
    } waker;
    broadphase.aabbTest(min, max, waker);
  }

  static constexpr float kWakeMargin = 0.05f;
  // The margin reaches bodies that only touch the shape or hover just off it. Without the wake-up,
  // a sleeping body would hang in the air once its support is gone.
  void WakeAround(const Body& b) {
    btVector3 min, max;
    b.rb->getCollisionShape()->getAabb(b.rb->getWorldTransform(), min, max);
    WakeBodiesIn(min - btVector3(kWakeMargin, kWakeMargin, kWakeMargin),
                 max + btVector3(kWakeMargin, kWakeMargin, kWakeMargin));
  }

  // Query filter shared by ray, sweep and contact callbacks.
  bool Accepts(const btCollisionObject* object, BodyId self, bool triggers, const Filter& filter) const {
    // Cheap tests run first and the caller's filter last. Rays pass kNoBody as self, so ignored
    // pairs matter only to sweeps and contacts. Passive bodies are accepted, and an empty filter
    // accepts whatever is left.
    const Body* b = FromObject(object, *this);
    if (!b || b->id == self) return false;
    if (b->trigger && !triggers) return false;
    if (self != kNoBody && Ignored(static_cast<int>(self), static_cast<int>(b->id))) return false;
    return !filter || filter(b->id);
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::Add(const BodyDesc& desc) {
  // The id freed last is reused first; otherwise the slot count after growing is the new id, so
  // the first body gets 1.
  BodyId id;
  if (!impl_->freeIds.empty()) {
    id = impl_->freeIds.back();
    impl_->freeIds.pop_back();
  } else {
    impl_->slots.emplace_back();
    id = static_cast<BodyId>(impl_->slots.size());
  }
  auto body = std::make_unique<Body>();
  Body& b = *body;
  b.id = id;
  b.shape = desc.shape;
  b.type = desc.type;
  b.trigger = desc.isTrigger;
  b.solid = desc.collidesWithBodies;
  b.mass = desc.mass;
  b.useGravity = desc.useGravity;
  b.collisionDetection = desc.collisionDetection;
  impl_->BuildShape(b);
  // Mass 0 is a placeholder that Configure replaces. There is no motion state, so poses are read
  // straight from the world transform.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, b.btShape.get());
  info.m_startWorldTransform = btTransform(ToBt(desc.rotation.Normalized()), ToBt(desc.position));
  info.m_friction = 0.6f;
  info.m_restitution = 0;
  info.m_angularDamping = 0.05f;
  info.m_linearSleepingThreshold = 0.1f;
  info.m_angularSleepingThreshold = 0.1f;
  b.rb = std::make_unique<btRigidBody>(info);
  b.rb->setUserIndex(static_cast<int>(id));
  impl_->Configure(b);
  impl_->AddToWorld(b);
  // Tested after Configure, which may have turned a dynamic mesh kinematic.
  if (b.dynamic()) {
    b.rb->setLinearVelocity(ToBt(desc.velocity));
    b.rb->setAngularVelocity(ToBt(desc.angularVelocity));
  }
  // Moving the pointer leaves the Body where it is, so the reference b and Bullet's pointers stay
  // valid.
  impl_->slots[id - 1] = std::move(body);
  ++impl_->count;
  return id;
}

void PhysicsWorld::Remove(BodyId id) {
  Body* b = impl_->Find(id);
  if (!b) return;
  // Only a solid fixed body can have been holding sleepers up without being part of their motion.
  // An unknown id is ignored here, while the methods built on Get throw.
  if (!b->dynamic() && b->solid && !b->trigger) impl_->WakeAround(*b);
  impl_->world.removeRigidBody(b->rb.get());
  // The id will be reused, and a leftover key would make the next body inherit these ignored
  // pairs.
  std::erase_if(impl_->ignored,
                [id](std::uint64_t key) { return (key >> 32) == id || (key & 0xffffffffu) == id; });
  impl_->slots[id - 1].reset();
  impl_->freeIds.push_back(id);
  --impl_->count;
}

bool PhysicsWorld::Contains(BodyId id) const { return impl_->Find(id) != nullptr; }
std::size_t PhysicsWorld::bodyCount() const { return impl_->count; }

void PhysicsWorld::SetPose(BodyId id, Vec3 position, Quat rotation) {
  Body& b = impl_->Get(id);
  btRigidBody& rb = *b.rb;
  const bool wakeNeighbours = !b.dynamic() && b.solid && !b.trigger;
  btVector3 beforeMin, beforeMax;
  // The old bounds must be read before the pose changes. A box of half extent 0.5 moved from x = 0
  // to x = 3 wakes what lies between -0.55 and 3.55, margin included.
  if (wakeNeighbours) rb.getCollisionShape()->getAabb(rb.getWorldTransform(), beforeMin, beforeMax);
  btTransform pose(ToBt(rotation.Normalized()), ToBt(position));
  rb.setWorldTransform(pose);
  // Keeps Bullet from reading the jump as motion, so a moved kinematic body shows no velocity of
  // its own.
  rb.setInterpolationWorldTransform(pose);
  if (b.dynamic()) rb.activate(true);
  // Needed for fixed bodies, whose bounds the step does not refresh; queries would otherwise look
  // in the old place.
  impl_->world.updateSingleAabb(&rb);
  if (wakeNeighbours) {
    // What rested on or against it where it was and where it is now: one query over both.
    btVector3 min, max;
    rb.getCollisionShape()->getAabb(pose, min, max);
    min.setMin(beforeMin);
    max.setMax(beforeMax);
    const btVector3 margin(Impl::kWakeMargin, Impl::kWakeMargin, Impl::kWakeMargin);
    impl_->WakeBodiesIn(min - margin, max + margin);
  }
}

Vec3 PhysicsWorld::Position(BodyId id) const {
  return FromBt(impl_->Get(id).rb->getWorldTransform().getOrigin());
}
Quat PhysicsWorld::Rotation(BodyId id) const {
  return FromBt(impl_->Get(id).rb->getWorldTransform().getRotation());
}

void PhysicsWorld::SetShape(BodyId id, const Shape& shape) {
  Body& b = impl_->Get(id);
  if (b.shape == shape) return;
  impl_->world.removeRigidBody(b.rb.get());
  // The rigid body points at the old shape until setCollisionShape, so the old objects are held
  // here until the function ends. Configure then works out the inertia for the new shape.
  auto oldShape = std::move(b.btShape);
  auto oldMesh = std::move(b.meshData);
  b.shape = shape;
  impl_->BuildShape(b);
  b.rb->setCollisionShape(b.btShape.get());
  impl_->Configure(b);
  impl_->AddToWorld(b);
}

const Shape& PhysicsWorld::GetShape(BodyId id) const { return impl_->Get(id).shape; }

void PhysicsWorld::SetType(BodyId id, BodyType type) {
  Body& b = impl_->Get(id);
  if (b.type == type) return;
  b.type = type;
  // A mesh asked to be dynamic comes out of this as kinematic.
  impl_->Reinsert(b);
}

BodyType PhysicsWorld::Type(BodyId id) const { return impl_->Get(id).type; }
bool PhysicsWorld::IsTrigger(BodyId id) const { return impl_->Get(id).trigger; }

void PhysicsWorld::SetCollidesWithBodies(BodyId id, bool collides) {
  Body& b = impl_->Get(id);
  if (b.solid == collides) return;
  b.solid = collides;
  impl_->Reinsert(b);
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
  Body& b = impl_->Get(id);
  if (b.mass == mass) return;
  // Kept for a fixed body too, where it takes effect once the body turns dynamic.
  b.mass = mass;
  if (b.dynamic()) {
    btVector3 v = b.rb->getLinearVelocity(), w = b.rb->getAngularVelocity();
    impl_->Reinsert(b);
    b.rb->setLinearVelocity(v);
    b.rb->setAngularVelocity(w);
  }
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
  Body& b = impl_->Get(id);
  b.useGravity = useGravity;
  impl_->ApplyGravity(b);
  // A sleeping body would not notice that its gravity changed and would stay where it is.
  if (b.dynamic()) b.rb->activate(true);
}

void PhysicsWorld::SetCollisionDetection(BodyId id, CollisionDetectionMode mode) {
  Body& b = impl_->Get(id);
  b.collisionDetection = mode;
  float inner = InnerRadius(b.shape);
  bool ccd = b.dynamic() && mode != CollisionDetectionMode::Discrete && inner > 0;
  b.rb->setCcdMotionThreshold(ccd ? 0.5f * inner : 0.0f);
  b.rb->setCcdSweptSphereRadius(ccd ? 0.8f * inner : 0.0f);
}

Vec3 PhysicsWorld::Velocity(BodyId id) const { return FromBt(impl_->Get(id).rb->getLinearVelocity()); }
Vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
  return FromBt(impl_->Get(id).rb->getAngularVelocity());
}

void PhysicsWorld::SetVelocity(BodyId id, Vec3 velocity) {
  Body& b = impl_->Get(id);
  if (!b.dynamic()) return;
  b.rb->setLinearVelocity(ToBt(velocity));
  // A zero velocity does not wake a sleeper, so stopping a body again and again still lets it
  // rest.
  if (velocity.SqrLength() > 0) b.rb->activate(true);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vec3 velocity) {
  Body& b = impl_->Get(id);
  if (!b.dynamic()) return;
  b.rb->setAngularVelocity(ToBt(velocity));
  if (velocity.SqrLength() > 0) b.rb->activate(true);
}

void PhysicsWorld::ApplyImpulse(BodyId id, Vec3 impulse) {
  Body& b = impl_->Get(id);
  if (!b.dynamic()) return;
  b.rb->activate(true);
  // Changes the velocity at once, by impulse over mass: 10 on a mass of 2 adds 5.
  b.rb->applyCentralImpulse(ToBt(impulse));
}

void PhysicsWorld::ApplyForce(BodyId id, Vec3 force) {
  Body& b = impl_->Get(id);
  if (!b.dynamic()) return;
  b.rb->activate(true);
  // Accumulates until the next step, which applies it over dt and clears it. A force of 10 on a
  // mass of 2 with dt 0.02 adds 0.1 to the velocity, so a lasting push must be applied before each
  // step.
  b.rb->applyCentralForce(ToBt(force));
}

void PhysicsWorld::Sleep(BodyId id) {
  Body& b = impl_->Get(id);
  if (!b.dynamic()) return;
  // Cleared first, so that the body does not resume its old motion when something wakes it.
  b.rb->setLinearVelocity({0, 0, 0});
  b.rb->setAngularVelocity({0, 0, 0});
  b.rb->setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(BodyId id) {
  Body& b = impl_->Get(id);
  if (b.dynamic()) b.rb->activate(true);
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
  const Body& b = impl_->Get(id);
  // Bullet also marks static bodies as sleeping when they are added; the type test keeps them from
  // being reported.
  return b.dynamic() && b.rb->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::SetIgnoreCollision(BodyId a, BodyId b, bool ignore) {
  Body& first = impl_->Get(a);
  Body& second = impl_->Get(b);
  if (a == b) return;
  if (!ignore) {
    // Only a pair that really was ignored wakes up, so that two overlapping sleepers begin to push
    // each other apart. Repeating the call disturbs nothing.
    if (impl_->ignored.erase(PairKey(a, b))) {
      first.rb->activate(true);
      second.rb->activate(true);
    }
    return;
  }
  impl_->ignored.insert(PairKey(a, b));
  // Drop the pair's cached contacts now; the dispatcher keeps it out from here on.
  btBroadphaseProxy* pa = first.rb->getBroadphaseHandle();
  btBroadphaseProxy* pb = second.rb->getBroadphaseHandle();
  if (pa && pb) impl_->world.getPairCache()->removeOverlappingPair(pa, pb, &impl_->dispatcher);
}

bool PhysicsWorld::IsIgnoringCollision(BodyId a, BodyId b) const {
  return impl_->Ignored(static_cast<int>(a), static_cast<int>(b));
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
  impl_->world.setGravity(ToBt(gravity));
  // Bullet's own setter hands the new gravity to active bodies without regard to useGravity and
  // passes over sleeping ones. This loop corrects both and wakes the sleepers.
  for (auto& body : impl_->slots)
    if (body && body->dynamic()) {
      impl_->ApplyGravity(*body);
      body->rb->activate(true);
    }
}

Vec3 PhysicsWorld::gravity() const { return FromBt(impl_->world.getGravity()); }

void PhysicsWorld::Step(float dt) {
  // Sampled before the step because a body can fall asleep during it; the lists below take a body
  // that was active at either end.
  for (auto& body : impl_->slots)
    if (body && body->dynamic()) body->activeBeforeStep = body->rb->isActive();
  // Zero substeps make Bullet take a single step of exactly dt, with no leftover time carried
  // over. A dt of zero or less simulates nothing, yet the lists are still rebuilt.
  if (dt > 0) impl_->world.stepSimulation(dt, 0, dt);
  // A body that fell asleep in this step still moved in it.
  impl_->awake.clear();
  impl_->dynamicBodies.clear();
  for (auto& body : impl_->slots) {
    if (!body || !body->dynamic()) continue;
    impl_->dynamicBodies.push_back(body->id);
    if (body->activeBeforeStep || body->rb->isActive()) impl_->awake.push_back(body->id);
  }
}

// The list stays as the last Step left it, so a body removed since then can still be named.
const std::vector<BodyId>& PhysicsWorld::awakeDynamicBodies() const { return impl_->awake; }

std::optional<Hit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, bool triggers,
                                         const Filter& filter) const {
  Vec3 dir = direction.Normalized();
  // Written as a negated comparison so that a NaN distance is rejected too.
  if (dir == Vec3{} || !(maxDistance > 0)) return std::nullopt;
  // Bullet rays are segments; keep an endless ray finite.
  float length = std::min(maxDistance, 1e5f);
  struct Callback : btCollisionWorld::RayResultCallback {
    const Impl& impl;
    const Filter& filter;
    bool triggers;
    Vec3 origin;
    btVector3 normal;
    Callback(const Impl& i, const Filter& f, bool t, Vec3 o) : impl(i), filter(f), triggers(t), origin(o) {}
    // Replaces Bullet's group and mask test, which is why triggers and passive bodies, with a mask
    // of 0, can be hit. A ray that starts inside a convex body passes out through it; a mesh has
    // no inside and is always tested.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (!impl.Accepts(object, kNoBody, triggers, filter)) return false;
      const Body* b = Impl::FromObject(object, impl);
      if (!b->convex()) return true;
      Vec3 local = FromBt(object->getWorldTransform().invXform(ToBt(origin)));
      return !ContainsLocalPoint(b->shape, local);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      bool closer = r.m_hitFraction < m_closestHitFraction;
      // On equal fractions the lower id wins, so the result does not depend on the order in which
      // the tree is walked.
      bool tieWithLowerId = r.m_hitFraction == m_closestHitFraction && m_collisionObject &&
                            r.m_collisionObject->getUserIndex() < m_collisionObject->getUserIndex();
      if (closer || tieWithLowerId) {
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      }
      return m_closestHitFraction;
    }
  } callback(*impl_, filter, triggers, origin);
  Vec3 end = origin + dir * length;
  impl_->world.rayTest(ToBt(origin), ToBt(end), callback);
  if (!callback.hasHit()) return std::nullopt;
  // The fraction runs from 0 to 1 along the segment: 0.25 of a length of 20 is a distance of 5.
  float distance = callback.m_closestHitFraction * length;
  return Hit{static_cast<BodyId>(callback.m_collisionObject->getUserIndex()), origin + dir * distance,
             FromBt(callback.normal.normalized()), distance};
}

std::optional<Hit> PhysicsWorld::Sweep(BodyId id, Vec3 motion, const Filter& filter) const {
  const Body& b = impl_->Get(id);
  float length = motion.Length();
  // Only convex shapes can be swept, and the cast to btConvexShape below depends on this check. A
  // motion near zero has no usable direction.
  if (!b.convex() || length < 1e-6f) return std::nullopt;
  struct Callback : btCollisionWorld::ConvexResultCallback {
    const Impl& impl;
    const Filter& filter;
    BodyId self;
    const btCollisionObject* hitObject = nullptr;
    btVector3 normal, point;
    Callback(const Impl& i, const Filter& f, BodyId s) : impl(i), filter(f), self(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      // Passing false leaves triggers out, so they never block a sweep.
      return impl.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), self, false, filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      btVector3 n = normalInWorldSpace
                        ? r.m_hitNormalLocal
                        : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      // A surface the body moves away from does not block it (it may start touching it).
      if (n.dot(motion) >= 0) return m_closestHitFraction;
      bool closer = r.m_hitFraction < m_closestHitFraction;
      bool tieWithLowerId = r.m_hitFraction == m_closestHitFraction && hitObject &&
                            r.m_hitCollisionObject->getUserIndex() < hitObject->getUserIndex();
      if (closer || tieWithLowerId) {
        m_closestHitFraction = r.m_hitFraction;
        hitObject = r.m_hitCollisionObject;
        normal = n;
        point = r.m_hitPointLocal;
      }
      return m_closestHitFraction;
    }
    btVector3 motion;
  } callback(*impl_, filter, id);
  // Has to be set before the sweep starts, as addSingleResult compares hit normals with it.
  callback.motion = ToBt(motion);
  btTransform from = b.rb->getWorldTransform();
  btTransform to = from;
  // Only the origin differs between the two transforms, so the body keeps its rotation along the
  // way.
  to.setOrigin(from.getOrigin() + ToBt(motion));
  impl_->world.convexSweepTest(static_cast<const btConvexShape*>(b.btShape.get()), from, to, callback);
  if (!callback.hitObject) return std::nullopt;
  return Hit{static_cast<BodyId>(callback.hitObject->getUserIndex()), FromBt(callback.point),
             FromBt(callback.normal.normalized()), callback.m_closestHitFraction * length};
}

void PhysicsWorld::Contacts(BodyId id, const Filter& filter, std::vector<Contact>& out) const {
  out.clear();
  const Body& b = impl_->Get(id);
  struct Callback : btCollisionWorld::ContactResultCallback {
    const Impl& impl;
    const Filter& filter;
    const btCollisionObject* self;
    std::vector<Contact>& out;
    Callback(const Impl& i, const Filter& f, const btCollisionObject* s, std::vector<Contact>& o)
        : impl(i), filter(f), self(s), out(o) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return impl.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject),
                          static_cast<BodyId>(self->getUserIndex()), false, filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* other, int, int) override {
      // The normal on B points from B towards A.
      bool selfIsA = a->getCollisionObject() == self;
      const btCollisionObject* o = selfIsA ? other->getCollisionObject() : a->getCollisionObject();
      Vec3 normal = FromBt(cp.m_normalWorldOnB);
      out.push_back({static_cast<BodyId>(o->getUserIndex()), selfIsA ? normal : -normal, -cp.getDistance()});
      return 0;
    }
  } callback(*impl_, filter, b.rb.get(), out);
  impl_->world.contactTest(b.rb.get(), callback);
}

void PhysicsWorld::Overlapping(BodyId id, const Filter& filter, std::vector<BodyId>& out) const {
  std::vector<Contact>& contacts = impl_->scratchContacts;
  Contacts(id, filter, contacts);
  out.clear();
  for (const Contact& c : contacts)
    if (c.depth > kTouchDepth) out.push_back(c.other);
  // std::unique removes only neighbouring repeats, so the ids are sorted first: 4, 2, 4 becomes 2,
  // 4. Callers get them in ascending order.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace engine::physics
