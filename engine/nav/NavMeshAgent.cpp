/*
 * Holds an agent's settings and destination and passes changes to the NavigationSystem only while
 * index_ is a valid crowd slot. Settings and the stopped flag are stored either way, so they can
 * be set before the agent joins. Enabling and disabling the component adds it to and removes it
 * from the system.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

void NavMeshAgent::SetSpeed(float speed) {
  speed_ = std::max(speed, 0.0f);
  if (index_ >= 0) NavigationSystem::Of(*this).UpdateAgentParams(*this);
}

void NavMeshAgent::SetAcceleration(float acceleration) {
  acceleration_ = std::max(acceleration, 0.0f);
  if (index_ >= 0) NavigationSystem::Of(*this).UpdateAgentParams(*this);
}

void NavMeshAgent::SetRadius(float radius) {
  radius_ = std::max(radius, 0.01f);
  if (index_ >= 0) NavigationSystem::Of(*this).UpdateAgentParams(*this);
}

void NavMeshAgent::SetHeight(float height) {
  height_ = std::max(height, 0.01f);
  if (index_ >= 0) NavigationSystem::Of(*this).UpdateAgentParams(*this);
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  if (!isActiveAndEnabled()) return false;
  NavigationSystem& system = NavigationSystem::Of(*this);
  // Before the first bake of a new scene the request waits for the mesh.
  if (index_ < 0 && !system.bakePending()) return false;
  destination_ = target;
  hasDestination_ = true;
  arrived_ = false;
  // Only recorded for now: a stopped agent has its request sent by SetStopped(false).
  if (index_ < 0 || stopped_) return true;
  // A refused request clears the flag, so hasPath() turns false, though destination() still
  // returns the refused target.
  hasDestination_ = system.RequestDestination(*this);
  return hasDestination_;
}

void NavMeshAgent::ResetPath() {
  hasDestination_ = false;
  arrived_ = false;
  if (index_ >= 0) NavigationSystem::Of(*this).StopAgent(*this);
}

bool NavMeshAgent::hasPath() const { return index_ >= 0 && hasDestination_ && !arrived_; }

void NavMeshAgent::SetStopped(bool stopped) {
  // Resuming an agent that is not stopped must not request its path again.
  if (stopped == stopped_) return;
  stopped_ = stopped;
  if (index_ < 0) return;
  if (stopped)
    NavigationSystem::Of(*this).StopAgent(*this);
  else if (hasDestination_ && !arrived_)
    NavigationSystem::Of(*this).RequestDestination(*this);
}

// Unlike hasPath(), this still asks the system after arrival.
float NavMeshAgent::remainingDistance() const {
  return index_ >= 0 && hasDestination_ ? NavigationSystem::Of(*this).RemainingDistance(*this) : 0;
}

Vec3 NavMeshAgent::velocity() const {
  return index_ >= 0 ? NavigationSystem::Of(*this).AgentVelocity(*this) : Vec3{};
}

// Needs no crowd slot, so an enabled agent that is off the mesh can be warped too.
bool NavMeshAgent::Warp(Vec3 position) {
  return isActiveAndEnabled() && NavigationSystem::Of(*this).WarpAgent(*this, position);
}

void NavMeshAgent::OnEnable() { NavigationSystem::Of(*this).AddAgent(*this); }
void NavMeshAgent::OnDisable() { NavigationSystem::Of(*this).RemoveAgent(*this); }

}  // namespace engine
