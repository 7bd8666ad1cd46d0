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

// How far an agent looks for neighbours and walls, in radii: near the player far enough to
// steer round them in good time, far from it only to the ones about to touch.
constexpr float kNearQueryRange = 8;
constexpr float kFarQueryRange = 4;
// The crowd's velocity planning settings: careful near the player, coarse far from it.
constexpr unsigned char kCarefulAvoidance = 0;
constexpr unsigned char kCoarseAvoidance = 1;
// Agents distant from the player walking their paths are planned by the crowd one step in this
// many, all on the same step (so they still see each other and steer round each other then); in
// between each walks on at its velocity toward its next corner.
constexpr unsigned kDistantPlanningStride = 3;
constexpr float kCruiseClearOfEnd = 3;  // metres

dtCrowdAgentParams ToDetour(const CrowdAgentParams& p) {
  dtCrowdAgentParams d{};
  d.radius = std::min(p.radius, kMaxAgentRadius);
  d.height = p.height;
  d.maxAcceleration = p.acceleration;
  d.maxSpeed = p.speed;
  d.pathOptimizationRange = d.radius * 30;
  d.separationWeight = 2;
  d.queryFilterType = 0;
  return d;
}

}  // namespace

// What the crowd works out for an agent each step. Planning a velocity round the neighbours and
// walls is most of its cost, so an agent standing still leaves it to those passing by, one with
// nobody near walks as its path leads (its corridor keeps it off the walls), and one far from
// the player plans coarsely over a shorter range and does not shortcut its path; one distant
// from it is planned only every few steps.
struct Crowd::AgentMode {
  bool far = false;
  bool distant = false;
  bool moving = false;
  bool alone = true;  // no other agent within its query range at the last step

  bool operator==(const AgentMode&) const = default;
  void ApplyTo(dtCrowdAgentParams& d) const {
    const bool avoiding = moving && !alone;
    d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION |
                    (far ? 0 : DT_CROWD_OPTIMIZE_VIS) | (avoiding ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
    d.obstacleAvoidanceType = far ? kCoarseAvoidance : kCarefulAvoidance;
    d.collisionQueryRange = d.radius * (far ? kFarQueryRange : kNearQueryRange);
  }
};

namespace {

// Walking its path at its pace with the end of it still well ahead: one being slowed down or
// about to arrive is planned every step, so that it comes to rest where it should.
bool Cruising(const dtCrowdAgent& a) {
  if (a.state != DT_CROWDAGENT_STATE_WALKING || a.targetState != DT_CROWDAGENT_TARGET_VALID || a.ncorners == 0)
    return false;
  if (dtVlenSqr(a.vel) > a.params.maxSpeed * a.params.maxSpeed * 1.0001f) return false;
  const int last = a.ncorners - 1;
  return !(a.cornerFlags[last] & DT_STRAIGHTPATH_END) ||
         dtVdist2DSqr(a.npos, &a.cornerVerts[3 * last]) > kCruiseClearOfEnd * kCruiseClearOfEnd;
}

}  // namespace

struct Crowd::Impl {
  struct Deleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
  };
  std::unique_ptr<dtCrowd, Deleter> crowd;
  std::vector<float> straight = std::vector<float>(kMaxStraightPath * 3);
  std::vector<AgentMode> modes = std::vector<AgentMode>(kMaxAgents);
  std::vector<int> coasting;  // kept between steps
  unsigned step = 0;

  const dtCrowdAgent& Agent(int i) const { return *crowd->getAgent(i); }

  void SetMode(int agent, AgentMode mode) {
    AgentMode& current = modes[static_cast<size_t>(agent)];
    if (current == mode) return;
    current = mode;
    dtCrowdAgentParams d = Agent(agent).params;
    mode.ApplyTo(d);
    crowd->updateAgentParameters(agent, &d);
  }
  void SetMoving(int agent, bool moving) {
    AgentMode mode = modes[static_cast<size_t>(agent)];
    mode.moving = moving;
    SetMode(agent, mode);
  }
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
  dtObstacleAvoidanceParams careful = *impl_->crowd->getObstacleAvoidanceParams(kCarefulAvoidance);
  careful.velBias = 0.5f;
  careful.adaptiveDivs = 5;  // 22 velocities tried: enough for a shop's aisles
  careful.adaptiveRings = 2;
  careful.adaptiveDepth = 2;
  impl_->crowd->setObstacleAvoidanceParams(kCarefulAvoidance, &careful);
  dtObstacleAvoidanceParams coarse = careful;
  coarse.adaptiveRings = 1;  // 6 velocities
  coarse.adaptiveDepth = 1;
  impl_->crowd->setObstacleAvoidanceParams(kCoarseAvoidance, &coarse);
}

int Crowd::Add(Vec3 position, const CrowdAgentParams& params, float searchDistance) {
  if (!impl_->crowd) return -1;
  const float p[3] = {position.x, position.y, position.z};
  const float extents[3] = {searchDistance, searchDistance, searchDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  impl_->crowd->getNavMeshQuery()->findNearestPoly(p, extents, impl_->crowd->getFilter(0), &ref, nearest);
  if (!ref) return -1;
  const AgentMode mode;
  dtCrowdAgentParams d = ToDetour(params);
  mode.ApplyTo(d);
  int agent = impl_->crowd->addAgent(nearest, &d);
  if (agent < 0)
    Log::Error("Navigation: more than {} agents", kMaxAgents);
  else
    impl_->modes[static_cast<size_t>(agent)] = mode;
  return agent;
}

void Crowd::Remove(int agent) {
  if (impl_->crowd) impl_->crowd->removeAgent(agent);
}

void Crowd::SetParams(int agent, const CrowdAgentParams& params) {
  dtCrowdAgentParams d = ToDetour(params);
  impl_->modes[static_cast<size_t>(agent)].ApplyTo(d);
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
  if (!ref || !impl_->crowd->requestMoveTarget(agent, ref, nearest)) return false;
  impl_->SetMoving(agent, true);
  return true;
}

void Crowd::Stop(int agent) {
  impl_->crowd->resetMoveTarget(agent);
  impl_->SetMoving(agent, false);
}

void Crowd::SetFar(int agent, bool far) {
  AgentMode mode = impl_->modes[static_cast<size_t>(agent)];
  mode.far = far;
  impl_->SetMode(agent, mode);
}

bool Crowd::Far(int agent) const { return impl_->modes[static_cast<size_t>(agent)].far; }

void Crowd::SetDistant(int agent, bool distant) {
  impl_->modes[static_cast<size_t>(agent)].distant = distant;  // the crowd's own settings stay
}

bool Crowd::Distant(int agent) const { return impl_->modes[static_cast<size_t>(agent)].distant; }

void Crowd::Update(float dt) {
  if (!impl_->crowd) return;
  dtCrowd& crowd = *impl_->crowd;
  std::vector<int>& coasting = impl_->coasting;
  coasting.clear();
  ++impl_->step;
  for (int i = 0; i < crowd.getAgentCount(); ++i) {
    dtCrowdAgent& a = *crowd.getEditableAgent(i);
    if (!a.active) continue;
    AgentMode mode = impl_->modes[static_cast<size_t>(i)];
    mode.alone = a.nneis == 0;
    impl_->SetMode(i, mode);
    if (mode.distant && mode.moving && Cruising(a) && impl_->step % kDistantPlanningStride != 0) {
      // Left out of this step (the crowd skips inactive slots), and back in before anything
      // could reuse the slot.
      a.active = false;
      coasting.push_back(i);
    }
  }
  crowd.update(dt, nullptr);
  for (int i : coasting) {
    dtCrowdAgent& a = *crowd.getEditableAgent(i);
    a.active = true;
    // On at its velocity, but no further than its next corner: the crowd turns it there.
    float step[3];
    dtVscale(step, a.vel, dt);
    float toCorner[3];
    dtVsub(toCorner, &a.cornerVerts[0], a.npos);
    const float length = dtVlen(step), left = dtVlen(toCorner);
    if (length >= left)
      dtVcopy(a.npos, &a.cornerVerts[0]);
    else
      dtVadd(a.npos, a.npos, step);
  }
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
  impl_->SetMoving(agent, false);
  return ref != 0;
}

}  // namespace engine::nav
