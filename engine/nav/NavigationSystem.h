#pragma once
// The World's navigation: bakes the mesh from the NavMeshSurfaces, carves the obstacles and
// walks the agents in the crowd, once per physics step.
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/BakeGeometry.h"
#include "engine/nav/Crowd.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

class Collider;
class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

class NavigationSystem : public WorldSystem {
 public:
  static NavigationSystem& Of(const Component& component) {
    return component.gameObject().world().System<NavigationSystem>();
  }

  void FrameBegin() override;
  void FixedStep(float dt) override;

  // Bakes from the active surfaces now.
  void Bake();
  // A bake is due (a surface came or went).
  bool bakePending() const { return bakePending_; }
  // Carries out a due bake and obstacle changes; queries and steps do this first.
  void Flush();
  nav::NavMeshData& mesh() { return mesh_; }
  // Where the player is: agents near it steer round each other and the walls with care, farther
  // ones coarsely, which costs far less. Without a focus every agent steers with care.
  void SetFocus(GameObject* focus) { focus_.Reset(focus); }

  // Used by the components.
  void AddSurface(NavMeshSurface& surface);
  void RemoveSurface(NavMeshSurface& surface);
  void AddObstacle(NavMeshObstacle& obstacle);
  void RemoveObstacle(NavMeshObstacle& obstacle);
  void AddAgent(NavMeshAgent& agent);
  void RemoveAgent(NavMeshAgent& agent);
  bool RequestDestination(NavMeshAgent& agent);
  void StopAgent(NavMeshAgent& agent);
  void UpdateAgentParams(NavMeshAgent& agent);
  bool WarpAgent(NavMeshAgent& agent, Vec3 position);
  float RemainingDistance(const NavMeshAgent& agent) const;
  Vec3 AgentVelocity(const NavMeshAgent& agent) const;

 private:
  void PlaceAgent(NavMeshAgent& agent, Vec3 position);
  void WriteTransform(NavMeshAgent& agent, float dt);
  void Brake(NavMeshAgent& agent);
  void UpdateSteering(NavMeshAgent& agent, const Vec3* focus);
  void Carve(NavMeshObstacle& obstacle);
  bool UpdateObstacle(NavMeshObstacle& obstacle, float dt);

  nav::NavMeshData mesh_;
  nav::Crowd crowd_;
  std::vector<NavMeshSurface*> surfaces_;
  std::vector<NavMeshObstacle*> obstacles_;
  std::vector<NavMeshAgent*> agents_;
  Handle<GameObject> focus_;
  void Gather();
  void RememberBaked();
  bool BakedGeometryChanged();
  void RebuildChangedArea();

  struct BakedCollider {
    Handle<Collider> collider;
    std::uint64_t version;
    Vec3 min, max;
    bool live;
    bool changed;
  };

  nav::NavGeometry geometry_;
  std::vector<BakedCollider> baked_;
  std::vector<GatheredCollider> gathered_;
  float geometryStillFor_ = 0;
  bool geometrySettling_ = false;
  bool bakePending_ = false;
  bool carvingChanged_ = false;
};

}  // namespace engine
