#pragma once
// What every character that walks the shop on its own shares, customers and workers alike:
// its navigation agent and animator, the walk to a destination with the animation flag that
// goes with it, arrival, and the turn toward a goal.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

class NavWalker : public engine::Component {
 public:
  // The crowd keeps walkers apart, so one heading for a spot beside others (a queue place, a
  // busy stand) may be held short of it: stalled this long within kCloseEnough of its target,
  // it has arrived. Stalled this long anywhere else, the walk is given up.
  static constexpr float kSettleSeconds = 0.5f;
  static constexpr float kCloseEnough = 1.5f;
  static constexpr float kGiveUpSeconds = 20;

  enum class Travel { Walking, Arrived, Blocked };

  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::NavMeshAgent> agent;
  float walkSpeed = 5;
  engine::Vec3 target;  // the last destination given to the agent

  // Every walking state starts the agent with true on entry and stops it with false on exit.
  void AgentAnimUpdate(bool activeStatus, std::string_view animBool, engine::Vec3 targetPoint,
                       float agentSpeed);
  void UpdateDestination(engine::Vec3 point);
  bool StopDistanceToTargetReached() const;
  // Arrival as StopDistanceToTargetReached, or Blocked when the target cannot be reached or
  // the walk has stalled; polled every frame by the walking states.
  Travel TravelStatus();
  // The last destination lies off the reachable mesh (as opposed to a walk held up in a jam).
  bool DestinationUnreachable() const { return destinationUnreachable_; }
  // Moves straight toward `point` without the agent (into and out of a fitting room, whose
  // cubicle the navigation mesh walks around). True once there.
  bool StepTowards(engine::Vec3 point, float speed);
  void SetAgentEnabled(bool enabled);
  // Turns toward `goal` by the smoothstep of `lerp` × 0.5, as people do in front of a stand,
  // in a queue place or at a hiring spot.
  void TurnTowards(const engine::Quat& goal, float lerp);

 private:
  void ResetProgress();

  bool destinationUnreachable_ = false;
  float bestDistance_ = 0;
  float stalledFor_ = 0;
};

// Horizontal distance: walkers stand on the floor, their targets are floor points.
float FlatDistance(engine::Vec3 a, engine::Vec3 b);
// smoothstep(0, 1, t)
float SmoothStep01(float t);

}  // namespace game
