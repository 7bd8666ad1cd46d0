#include "engine/nav/NavigationSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/BakeGeometry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

// Closer than this to the end of its path an agent with no stopping distance has arrived.
constexpr float kArrivalDistance = 0.01f;
// How far from the mesh an agent may be put onto it by Warp.
constexpr float kWarpDistance = 2;
// How far to look for floor for an agent whose ground was carved away.
constexpr float kRescueDistance = 6;
// Baked floors and walls must be still this long before the mesh is baked again.
constexpr float kGeometrySettleTime = 0.5f;
// Braking never stops an agent short of its stopping distance.
constexpr float kCreepSpeed = 0.05f;
// Agents farther than this from the focus steer coarsely; closer than the second they steer
// with care again (apart, so that one walking along the edge does not flip every step).
constexpr float kFarBeyond = 15;
constexpr float kNearWithin = 12;
constexpr float kDistantBeyond = 25;
constexpr float kDistantWithin = 20;

nav::CrowdAgentParams ParamsOf(const NavMeshAgent& a) {
  return {a.radius(), a.height(), a.speed(), a.acceleration()};
}

bool Differs(const nav::ObstacleBox& a, const nav::ObstacleBox& b, float threshold) {
  return Distance(a.center, b.center) > threshold || Distance(a.halfExtents, b.halfExtents) > threshold ||
         std::abs(DeltaAngle(a.yawDegrees, b.yawDegrees)) > 2;
}

Vec3 Feet(const NavMeshAgent& a) { return a.transform().position() - Vec3{0, a.baseOffset, 0}; }

}  // namespace

void NavigationSystem::FrameBegin() { Flush(); }

void NavigationSystem::Flush() {
  if (bakePending_) Bake();
  for (NavMeshObstacle* o : obstacles_)
    if (o->fresh_) {
      o->fresh_ = false;
      o->lastBox_ = o->WorldBox();
      o->syncedVersion_ = o->transform().version();
      Carve(*o);
    }
  if (carvingChanged_) {
    carvingChanged_ = false;
    mesh_.Update();
  }
}

void NavigationSystem::Gather() {
  geometry_.vertices.clear();
  geometry_.indices.clear();
  gathered_.clear();
  for (NavMeshSurface* surface : surfaces_) GatherBakeGeometry(*surface, geometry_, gathered_);
}

void NavigationSystem::RememberBaked() {
  baked_.clear();
  for (const GatheredCollider& g : gathered_)
    baked_.push_back({g.collider, g.collider->transform().version(), g.min, g.max, true, false});
  geometrySettling_ = false;
}

void NavigationSystem::Bake() {
  bakePending_ = false;
  Gather();
  RememberBaked();
  if (surfaces_.empty())
    mesh_.Clear();
  else
    mesh_.Build(geometry_, surfaces_.front()->settings);
  crowd_.Reset(mesh_);
  for (NavMeshObstacle* o : obstacles_) {
    o->lastBox_ = o->WorldBox();
    o->syncedVersion_ = o->transform().version();
    o->fresh_ = o->waiting_ = false;
    Carve(*o);
  }
  carvingChanged_ = false;
  mesh_.Update();
  for (NavMeshAgent* a : agents_) {
    a->index_ = -1;
    PlaceAgent(*a, Feet(*a));
  }
}

// ---- surfaces ----

void NavigationSystem::AddSurface(NavMeshSurface& surface) {
  surfaces_.push_back(&surface);
  bakePending_ = true;
}

void NavigationSystem::RemoveSurface(NavMeshSurface& surface) {
  std::erase(surfaces_, &surface);
  bakePending_ = true;
}

// ---- obstacles ----

void NavigationSystem::AddObstacle(NavMeshObstacle& o) {
  obstacles_.push_back(&o);
  o.fresh_ = true;
  o.waiting_ = false;
}

void NavigationSystem::RemoveObstacle(NavMeshObstacle& o) {
  std::erase(obstacles_, &o);
  if (o.carved_ != nav::kNoObstacle) {
    mesh_.RemoveObstacle(o.carved_);
    o.carved_ = nav::kNoObstacle;
    carvingChanged_ = true;
  }
}

void NavigationSystem::Carve(NavMeshObstacle& o) {
  o.carvedBox_ = o.lastBox_;
  o.carved_ = mesh_.AddObstacle(o.carvedBox_);
  carvingChanged_ = true;
}

// Follows a moving obstacle: the hole closes once it has moved away and is cut again where it
// comes to rest.
bool NavigationSystem::UpdateObstacle(NavMeshObstacle& o, float dt) {
  if (o.fresh_) return false;  // Flush cuts it out
  if (o.transform().version() != o.syncedVersion_) {
    o.syncedVersion_ = o.transform().version();
    nav::ObstacleBox box = o.WorldBox();
    if (Differs(box, o.lastBox_, 1e-4f)) {
      o.lastBox_ = box;
      o.stillFor_ = 0;
      o.waiting_ = true;
    }
  }
  bool changed = false;
  if (o.carved_ != nav::kNoObstacle && Differs(o.lastBox_, o.carvedBox_, o.carvingMoveThreshold)) {
    mesh_.RemoveObstacle(o.carved_);
    o.carved_ = nav::kNoObstacle;
    changed = true;
  }
  if (o.waiting_ && (o.stillFor_ += dt) >= o.carvingTimeToStationary) {
    o.waiting_ = false;
    if (o.carved_ == nav::kNoObstacle) {
      Carve(o);
      changed = true;
    }
  }
  return changed;
}

// ---- agents ----

void NavigationSystem::AddAgent(NavMeshAgent& a) {
  agents_.push_back(&a);
  a.index_ = -1;
  if (!bakePending_) PlaceAgent(a, Feet(a));
}

void NavigationSystem::RemoveAgent(NavMeshAgent& a) {
  std::erase(agents_, &a);
  if (a.index_ >= 0) crowd_.Remove(a.index_);
  a.index_ = -1;
  a.hasDestination_ = false;
  a.arrived_ = false;
}

void NavigationSystem::PlaceAgent(NavMeshAgent& a, Vec3 position) {
  if (a.index_ < 0) {
    a.index_ = crowd_.Add(position, ParamsOf(a), kWarpDistance);
  } else if (!crowd_.Place(a.index_, position, kWarpDistance)) {
    crowd_.Remove(a.index_);
    a.index_ = -1;
  }
  if (a.index_ < 0) {
    a.syncedVersion_ = a.transform().version();
    if (!a.warnedOffMesh_ && !mesh_.empty())
      Log::Warning("NavMeshAgent on \"{}\" is not close enough to the navigation mesh", a.gameObject().name);
    a.warnedOffMesh_ = true;
    return;
  }
  a.warnedOffMesh_ = false;
  WriteTransform(a, 0);
  if (a.hasDestination_ && !a.arrived_ && !a.stopped_) RequestDestination(a);
}

bool NavigationSystem::RequestDestination(NavMeshAgent& a) {
  a.arrived_ = false;
  return a.index_ >= 0 && crowd_.RequestMove(a.index_, a.destination_);
}

void NavigationSystem::StopAgent(NavMeshAgent& a) {
  if (a.index_ >= 0) crowd_.Stop(a.index_);
}

void NavigationSystem::UpdateAgentParams(NavMeshAgent& a) { crowd_.SetParams(a.index_, ParamsOf(a)); }

bool NavigationSystem::WarpAgent(NavMeshAgent& a, Vec3 position) {
  Flush();
  if (!mesh_.SamplePosition(position, kWarpDistance)) return false;
  a.hasDestination_ = false;
  a.arrived_ = false;
  PlaceAgent(a, position);
  return a.index_ >= 0;
}

float NavigationSystem::RemainingDistance(const NavMeshAgent& a) const {
  if (a.arrived_) return a.arrivedDistance_;
  if (auto along = crowd_.RemainingDistance(a.index_)) return *along;
  return Distance(crowd_.Position(a.index_), a.destination_);  // path not planned yet, or stopped
}

Vec3 NavigationSystem::AgentVelocity(const NavMeshAgent& a) const { return crowd_.Velocity(a.index_); }

// Slows down in time to come to rest at the stopping distance (the crowd alone would brake
// only close to the end of the path and overrun it).
void NavigationSystem::Brake(NavMeshAgent& a) {
  float limit = a.speed();
  if (auto near = crowd_.NearDistanceToGoal(a.index_)) {
    float before = std::max(*near - a.stoppingDistance, 0.0f);
    limit = std::min(limit, std::sqrt(2 * a.acceleration() * before) + kCreepSpeed);
  }
  crowd_.SetMaxSpeed(a.index_, limit);
}

void NavigationSystem::UpdateSteering(NavMeshAgent& a, const Vec3* focus) {
  if (!focus) {
    crowd_.SetFar(a.index_, false);
    crowd_.SetDistant(a.index_, false);
    return;
  }
  const float distance = Distance(crowd_.Position(a.index_), *focus);
  const bool far = crowd_.Far(a.index_), distant = crowd_.Distant(a.index_);
  if (far ? distance < kNearWithin : distance > kFarBeyond) crowd_.SetFar(a.index_, !far);
  if (distant ? distance < kDistantWithin : distance > kDistantBeyond) crowd_.SetDistant(a.index_, !distant);
}

void NavigationSystem::WriteTransform(NavMeshAgent& a, float dt) {
  Transform& t = a.transform();
  Vec3 position = crowd_.Position(a.index_) + Vec3{0, a.baseOffset, 0};
  if (Distance(t.position(), position) > 1e-6f) t.SetPosition(position);
  Vec3 v = crowd_.Velocity(a.index_);
  v.y = 0;
  if (a.updateRotation && dt > 0 && v.Length() > 0.1f)
    t.SetRotation(Quat::RotateTowards(t.rotation(), Quat::LookRotation(v), a.angularSpeed * dt));
  a.syncedVersion_ = t.version();
}

// Whether a collider the mesh was baked from moved, went off or was destroyed since last asked.
bool NavigationSystem::BakedGeometryChanged() {
  bool changed = false;
  for (BakedCollider& b : baked_) {
    const Collider* c = b.collider.get();
    const bool live = c && c->isActiveAndEnabled();
    const std::uint64_t version = c ? c->transform().version() : 0;
    if (live != b.live || (live && version != b.version)) changed = b.changed = true;
    b.live = live;
    b.version = version;
  }
  return changed;
}

// Re-tiles where changed colliders were and are now (and where new ones appeared), or bakes
// anew when the change reaches beyond the baked area.
void NavigationSystem::RebuildChangedArea() {
  constexpr float kHuge = 1e30f;
  Vec3 min{kHuge, kHuge, kHuge}, max{-kHuge, -kHuge, -kHuge};
  auto include = [&](Vec3 lo, Vec3 hi) {
    min = {std::min(min.x, lo.x), std::min(min.y, lo.y), std::min(min.z, lo.z)};
    max = {std::max(max.x, hi.x), std::max(max.y, hi.y), std::max(max.z, hi.z)};
  };
  for (const BakedCollider& b : baked_)
    if (b.changed) include(b.min, b.max);
  Gather();
  for (const GatheredCollider& g : gathered_) {
    auto before = std::find_if(baked_.begin(), baked_.end(),
                               [&](const BakedCollider& b) { return b.collider.get() == g.collider; });
    if (before == baked_.end() || before->changed) include(g.min, g.max);
  }
  RememberBaked();
  if (min.x > max.x) return;
  if (!mesh_.RebuildArea(geometry_, min, max)) Bake();
}

void NavigationSystem::FixedStep(float dt) {
  if (BakedGeometryChanged()) {
    geometrySettling_ = true;
    geometryStillFor_ = 0;
  } else if (geometrySettling_ && (geometryStillFor_ += dt) >= kGeometrySettleTime) {
    RebuildChangedArea();
  }
  if (bakePending_) Bake();
  for (NavMeshObstacle* o : obstacles_) carvingChanged_ |= UpdateObstacle(*o, dt);
  Flush();

  for (NavMeshAgent* a : agents_) {
    const bool movedByCode = a->transform().version() != a->syncedVersion_;
    if (movedByCode) {
      PlaceAgent(*a, Feet(*a));
    } else if (a->index_ >= 0 && !crowd_.OnMesh(a->index_)) {
      // The floor under it was carved away: back onto the nearest floor.
      if (crowd_.Place(a->index_, Feet(*a), kRescueDistance) && a->hasDestination_ && !a->arrived_ &&
          !a->stopped_)
        RequestDestination(*a);
    }
  }
  const GameObject* focus = focus_.get();
  const Vec3 focusPosition = focus ? focus->transform().position() : Vec3{};
  for (NavMeshAgent* a : agents_) {
    if (a->index_ < 0) continue;
    UpdateSteering(*a, focus ? &focusPosition : nullptr);
    if (a->hasDestination_ && !a->arrived_ && !a->stopped_) Brake(*a);
  }
  crowd_.Update(dt);
  for (NavMeshAgent* a : agents_) {
    if (a->index_ < 0) continue;
    if (a->hasDestination_ && !a->arrived_ && !a->stopped_) {
      auto near = crowd_.NearDistanceToGoal(a->index_);
      if (near && *near <= std::max(a->stoppingDistance, kArrivalDistance)) {
        crowd_.Stop(a->index_);
        a->arrived_ = true;
        a->arrivedDistance_ = *near;
      } else if (!crowd_.HasTarget(a->index_)) {
        RequestDestination(*a);  // the target's floor changed under it
      }
    }
    WriteTransform(*a, dt);
  }
}

}  // namespace engine
