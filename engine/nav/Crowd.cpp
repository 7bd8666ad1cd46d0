#include "engine/nav/Crowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/DetourAccess.h"

namespace engine::nav {
namespace {

// Largest agent radius the crowd plans for; also sets how far an agent may be snapped back
// onto the mesh when the ground under it is carved away.
constexpr float kMaxAgentRadius = 1.0f;
constexpr float kTargetSearchExtents[3] = {2, 2, 2};
constexpr int kMaxStraightPath = 256;

Vec3 ToVec(const float* p) { return {p[0], p[1], p[2]}; }

dtCrowdAgentParams ToDetour(const CrowdAgentParams& p) {
  dtCrowdAgentParams d{};
  d.radius = std::min(p.radius, kMaxAgentRadius);
  d.height = p.height;
  d.maxAcceleration = p.acceleration;
  d.maxSpeed = p.speed;
  d.collisionQueryRange = d.radius * 12;
  d.pathOptimizationRange = d.radius * 30;
  d.separationWeight = 2;
  d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  d.obstacleAvoidanceType = 0;
  d.queryFilterType = 0;
  return d;
}

}  // namespace

struct Crowd::Impl {
  struct Deleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
  };
  std::unique_ptr<dtCrowd, Deleter> crowd;
  std::vector<float> straight = std::vector<float>(kMaxStraightPath * 3);

  const dtCrowdAgent& Agent(int i) const { return *crowd->getAgent(i); }
};

Crowd::Crowd() : impl_(std::make_unique<Impl>()) {}
Crowd::~Crowd() = default;

void Crowd::Reset(NavMeshData& mesh) {
  impl_->crowd.reset();
  dtNavMesh* nav = DetourAccess::Mesh(mesh);
  if (!nav) return;
  impl_->crowd.reset(dtAllocCrowd());
  if (!impl_->crowd->init(kMaxAgents, kMaxAgentRadius, nav)) {
    Log::Error("Navigation: the crowd could not be set up");
    impl_->crowd.reset();
    return;
  }
  *impl_->crowd->getEditableFilter(0) = DetourAccess::Filter(mesh);
  dtObstacleAvoidanceParams avoidance = *impl_->crowd->getObstacleAvoidanceParams(0);
  avoidance.velBias = 0.5f;
  avoidance.adaptiveDivs = 7;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 3;
  impl_->crowd->setObstacleAvoidanceParams(0, &avoidance);
}

int Crowd::Add(Vec3 position, const CrowdAgentParams& params, float searchDistance) {
  if (!impl_->crowd) return -1;
  const float p[3] = {position.x, position.y, position.z};
  const float extents[3] = {searchDistance, searchDistance, searchDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  impl_->crowd->getNavMeshQuery()->findNearestPoly(p, extents, impl_->crowd->getFilter(0), &ref, nearest);
  if (!ref) return -1;
  dtCrowdAgentParams d = ToDetour(params);
  int agent = impl_->crowd->addAgent(nearest, &d);
  if (agent < 0) Log::Error("Navigation: more than {} agents", kMaxAgents);
  return agent;
}

void Crowd::Remove(int agent) {
  if (impl_->crowd) impl_->crowd->removeAgent(agent);
}

void Crowd::SetParams(int agent, const CrowdAgentParams& params) {
  dtCrowdAgentParams d = ToDetour(params);
  impl_->crowd->updateAgentParameters(agent, &d);
}

void Crowd::SetMaxSpeed(int agent, float speed) {
  const dtCrowdAgent& a = impl_->Agent(agent);
  if (a.params.maxSpeed == speed) return;
  dtCrowdAgentParams params = a.params;
  params.maxSpeed = speed;
  impl_->crowd->updateAgentParameters(agent, &params);
}

bool Crowd::RequestMove(int agent, Vec3 target) {
  const float p[3] = {target.x, target.y, target.z};
  dtPolyRef ref = 0;
  float nearest[3];
  impl_->crowd->getNavMeshQuery()->findNearestPoly(p, kTargetSearchExtents, impl_->crowd->getFilter(0), &ref,
                                                   nearest);
  return ref && impl_->crowd->requestMoveTarget(agent, ref, nearest);
}

void Crowd::Stop(int agent) { impl_->crowd->resetMoveTarget(agent); }

void Crowd::Update(float dt) {
  if (impl_->crowd) impl_->crowd->update(dt, nullptr);
}

Vec3 Crowd::Position(int agent) const { return ToVec(impl_->Agent(agent).npos); }
Vec3 Crowd::Velocity(int agent) const { return ToVec(impl_->Agent(agent).vel); }

bool Crowd::HasTarget(int agent) const {
  unsigned char state = impl_->Agent(agent).targetState;
  return state != DT_CROWDAGENT_TARGET_NONE && state != DT_CROWDAGENT_TARGET_FAILED;
}

Vec3 Crowd::Goal(int agent) const {
  const dtCrowdAgent& a = impl_->Agent(agent);
  return a.targetState == DT_CROWDAGENT_TARGET_VALID ? ToVec(a.corridor.getTarget()) : ToVec(a.targetPos);
}

std::optional<float> Crowd::NearDistanceToGoal(int agent) const {
  const dtCrowdAgent& a = impl_->Agent(agent);
  if (a.targetState != DT_CROWDAGENT_TARGET_VALID || a.ncorners == 0) return std::nullopt;
  if (!(a.cornerFlags[a.ncorners - 1] & DT_STRAIGHTPATH_END)) return std::nullopt;
  float distance = dtVdist2D(a.npos, &a.cornerVerts[0]);
  for (int i = 1; i < a.ncorners; ++i)
    distance += dtVdist2D(&a.cornerVerts[3 * (i - 1)], &a.cornerVerts[3 * i]);
  return distance;
}

std::optional<float> Crowd::RemainingDistance(int agent) const {
  const dtCrowdAgent& a = impl_->Agent(agent);
  if (a.targetState != DT_CROWDAGENT_TARGET_VALID) return std::nullopt;
  int count = 0;
  float* points = impl_->straight.data();
  impl_->crowd->getNavMeshQuery()->findStraightPath(a.npos, a.corridor.getTarget(), a.corridor.getPath(),
                                                    a.corridor.getPathCount(), points, nullptr, nullptr,
                                                    &count, kMaxStraightPath);
  float distance = 0;
  const float* previous = a.npos;
  for (int i = 0; i < count; ++i) {
    distance += dtVdist(previous, &points[3 * i]);
    previous = &points[3 * i];
  }
  return distance;
}

bool Crowd::OnMesh(int agent) const { return impl_->Agent(agent).state != DT_CROWDAGENT_STATE_INVALID; }

bool Crowd::Place(int agent, Vec3 position, float searchDistance) {
  dtCrowdAgent& a = *impl_->crowd->getEditableAgent(agent);
  const float p[3] = {position.x, position.y, position.z};
  const float extents[3] = {searchDistance, searchDistance, searchDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  impl_->crowd->getNavMeshQuery()->findNearestPoly(p, extents, impl_->crowd->getFilter(0), &ref, nearest);
  // What dtCrowd::addAgent does to a fresh agent, keeping its slot.
  if (!ref) dtVcopy(nearest, p);
  a.corridor.reset(ref, nearest);
  a.boundary.reset();
  a.partial = false;
  a.topologyOptTime = 0;
  a.targetReplanTime = 0;
  a.nneis = 0;
  a.desiredSpeed = 0;
  dtVset(a.dvel, 0, 0, 0);
  dtVset(a.nvel, 0, 0, 0);
  dtVset(a.vel, 0, 0, 0);
  dtVcopy(a.npos, nearest);
  a.state = ref ? DT_CROWDAGENT_STATE_WALKING : DT_CROWDAGENT_STATE_INVALID;
  a.targetState = DT_CROWDAGENT_TARGET_NONE;
  return ref != 0;
}

}  // namespace engine::nav
