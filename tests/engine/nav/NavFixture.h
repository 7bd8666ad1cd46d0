/*
 * The constructor builds a level that carries the surface and has the floor as its child; tests
 * then add to it and advance time in fixed frames. Solid hangs its boxes under the level, so they
 * belong to the geometry the surface bakes, while Stand and Walker make separate root objects that
 * act on the finished mesh.
 */
#pragma once
// A test world with a floor under a navigation surface and helpers for obstacles and agents.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

class NavFixture : public TestWorld {
 protected:
  static constexpr float kStep = 0.02f;

  // A 20 m x 20 m floor (top at y = 0) centred on the origin.
  NavFixture() {
    level = world().CreateObject("Level");
    surface = level->AddComponent<engine::NavMeshSurface>();
    // Same radius as Walker gives its agents; the mesh ends this far from edges and walls.
    surface->settings.agentRadius = 0.4f;
    // Stays the first child of the level: a test in NavMeshTest.cpp finds the floor with
    // GetChild(0).
    Solid("Floor", {0, -0.5f, 0}, {20, 1, 20});
  }
  engine::GameObject* Solid(const std::string& name, engine::Vec3 position, engine::Vec3 size) {
    engine::GameObject* o = world().CreateObject(name, &level->transform());
    o->transform().SetPosition(position);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
  }
  engine::GameObject* Stand(const std::string& name, engine::Vec3 position, engine::Vec3 size) {
    engine::GameObject* o = world().CreateObject(name);
    o->transform().SetPosition(position);
    auto* obstacle = o->AddComponent<engine::NavMeshObstacle>();
    obstacle->size = size;
    // Raised by half its height, so the object's position is the middle of the base.
    obstacle->center = {0, size.y / 2, 0};
    return o;
  }
  engine::NavMeshAgent* Walker(const std::string& name, engine::Vec3 position,
                               float stoppingDistance = 0.2f) {
    engine::GameObject* o = world().CreateObject(name);
    o->transform().SetPosition(position);
    auto* agent = o->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(0.4f);
    agent->stoppingDistance = stoppingDistance;
    return agent;
  }
  void Steps(int count) { StepFrames(count, kStep); }
  // Rounds to the nearest step, as a quotient just under a whole number would otherwise lose one.
  void Seconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }

  engine::GameObject* level;
  engine::NavMeshSurface* surface;
};

// Distance on the floor plane; height is left out because the mesh may lie slightly off the floor.
inline float Flat(engine::Vec3 a, engine::Vec3 b) { return engine::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

}  // namespace testing_support
