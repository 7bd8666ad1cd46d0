#pragma once
// Agents walking a NavMeshData together, over DetourCrowd (kept out of this header): each one
// follows its path, keeps to its speed and acceleration and steers around the others.
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshData.h"

namespace engine::nav {

struct CrowdAgentParams {
  float radius = 0.5f;
  float height = 2;
  float speed = 3.5f;
  float acceleration = 8;
};

class Crowd {
 public:
  // Room for a street ten times as full as the shop's own, with its workers.
  static constexpr int kMaxAgents = 256;

  Crowd();
  ~Crowd();
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  // Binds the crowd to `mesh` (after every bake); all agents are dropped.
  void Reset(NavMeshData& mesh);

  // An agent placed on the mesh near `position`, or -1 when there is no mesh within
  // `searchDistance` of it.
  int Add(Vec3 position, const CrowdAgentParams& params, float searchDistance);
  void Remove(int agent);
  void SetParams(int agent, const CrowdAgentParams& params);
  // Caps the speed below the agent's own for now (braking).
  void SetMaxSpeed(int agent, float speed);
  // Walks to the mesh point nearest `target`; false when no mesh is near it.
  bool RequestMove(int agent, Vec3 target);
  void Stop(int agent);
  // An agent far from the player steers round the others and the walls more coarsely, over a
  // shorter range, and keeps to its path as planned: far cheaper, and nobody sees the difference.
  void SetFar(int agent, bool far);
  bool Far(int agent) const;
  // An agent further still (on the street, well away from the shop's floor) is planned only
  // every few steps and walks on as planned in between.
  void SetDistant(int agent, bool distant);
  bool Distant(int agent) const;
  void Update(float dt);

  Vec3 Position(int agent) const;
  Vec3 Velocity(int agent) const;
  bool HasTarget(int agent) const;
  // The point on the mesh the agent is heading for (the end of a partial path when the target
  // cannot be reached).
  Vec3 Goal(int agent) const;
  // Distance left along the path, when its end is among the next corners.
  std::optional<float> NearDistanceToGoal(int agent) const;
  // Distance left along the whole path, once the path is known.
  std::optional<float> RemainingDistance(int agent) const;
  // False once the agent has lost the mesh (it was covered and nothing is near).
  bool OnMesh(int agent) const;
  // Stands the agent still on the mesh near `position`; false (and off the mesh) when no mesh
  // is within `searchDistance`.
  bool Place(int agent, Vec3 position, float searchDistance);

 private:
  struct AgentMode;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::nav
