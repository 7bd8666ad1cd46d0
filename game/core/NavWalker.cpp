#include "game/core/NavWalker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wired.h"
#include "engine/nav/NavMesh.h"

namespace game {

using engine::Vec3;

namespace {
// The agent stops once within its stopping distance of the end of its path, measured as it
// walks; a hair of slack keeps that stop from reading as just short of arrival.
constexpr float kArrivalSlack = 0.05f;
// A path whose end lies farther than this beyond the stopping distance does not reach the target.
constexpr float kReachTolerance = 0.3f;
// Coming this much closer counts as progress.
constexpr float kProgressStep = 0.1f;
constexpr float kStepArrival = 0.02f;
}  // namespace

float FlatDistance(Vec3 a, Vec3 b) { return engine::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

float SmoothStep01(float t) {
  t = engine::Clamp01(t);
  return t * t * (3 - 2 * t);
}

void NavWalker::AgentAnimUpdate(bool activeStatus, std::string_view animBool, Vec3 targetPoint,
                                float agentSpeed) {
  if (anim) anim->SetBool(animBool, activeStatus);
  RETURN_IF_UNWIRED(agent);
  if (activeStatus) {
    SetAgentEnabled(true);
    agent->SetStopped(false);
    agent->SetSpeed(agentSpeed);
    UpdateDestination(targetPoint);
  } else {
    // A standing walker stays in the crowd, so that others walk around it.
    agent->ResetPath();
  }
}

void NavWalker::UpdateDestination(Vec3 point) {
  target = point;
  ResetProgress();
  if (!agent || !agent->isActiveAndEnabled()) return;
  agent->SetDestination(point);
  const engine::nav::NavPath path = engine::NavMesh::CalculatePath(transform().position(), point);
  destinationUnreachable_ =
      path.status == engine::nav::PathStatus::Invalid || path.corners.empty() ||
      FlatDistance(path.corners.back(), point) > agent->stoppingDistance + kReachTolerance;
}

bool NavWalker::StopDistanceToTargetReached() const {
  const float stopping = agent ? agent->stoppingDistance : 0;
  return FlatDistance(transform().position(), target) <= stopping + kArrivalSlack;
}

NavWalker::Travel NavWalker::TravelStatus() {
  if (StopDistanceToTargetReached()) return Travel::Arrived;
  if (destinationUnreachable_) return Travel::Blocked;
  const float distance = FlatDistance(transform().position(), target);
  if (distance < bestDistance_ - kProgressStep) {
    bestDistance_ = distance;
    stalledFor_ = 0;
    return Travel::Walking;
  }
  stalledFor_ += engine::Time::deltaTime();
  if (stalledFor_ > kSettleSeconds && distance <= kCloseEnough) return Travel::Arrived;
  return stalledFor_ > kGiveUpSeconds ? Travel::Blocked : Travel::Walking;
}

void NavWalker::ResetProgress() {
  destinationUnreachable_ = false;
  bestDistance_ = FlatDistance(transform().position(), target);
  stalledFor_ = 0;
}

bool NavWalker::StepTowards(Vec3 point, float speed) {
  engine::Transform& t = transform();
  const Vec3 from = t.position();
  const Vec3 to{point.x, from.y, point.z};
  const Vec3 step = to - from;
  if (step.Length() > kStepArrival) t.SetRotation(engine::Quat::LookRotation(step.Normalized()));
  t.SetPosition(engine::MoveTowards(from, to, speed * engine::Time::deltaTime()));
  return FlatDistance(t.position(), point) <= kStepArrival;
}

void NavWalker::SetAgentEnabled(bool enabled) {
  if (agent && agent->enabled() != enabled) agent->SetEnabled(enabled);
}

void NavWalker::TurnTowards(const engine::Quat& goal, float lerp) {
  transform().SetRotation(engine::Quat::Slerp(transform().rotation(), goal, SmoothStep01(lerp * 0.5f)));
}

}  // namespace game
