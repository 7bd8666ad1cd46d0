#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

// A 40 m x 25 m shop floor with outer walls, a counter and 30 stands in rows.
struct Shop {
  World world;
  NavMeshSurface* surface;
  std::vector<GameObject*> stands;

  Shop() {
    GameObject* level = world.CreateObject("Shop");
    surface = level->AddComponent<NavMeshSurface>();
    auto solid = [&](Vec3 position, Vec3 size) {
      GameObject* o = world.CreateObject("solid", &level->transform());
      o->transform().SetPosition(position);
      o->AddComponent<BoxCollider>()->SetSize(size);
    };
    solid({0, -0.5f, 0}, {40, 1, 25});
    solid({0, 1.5f, 12.4f}, {40, 3, 0.2f});
    solid({0, 1.5f, -12.4f}, {40, 3, 0.2f});
    solid({19.9f, 1.5f, 0}, {0.2f, 3, 25});
    solid({-19.9f, 1.5f, 4}, {0.2f, 3, 17});  // the entrance is a gap in this wall
    solid({-14, 0.5f, -9}, {4, 1, 1.2f});     // counter
    for (int i = 0; i < 30; ++i) {
      GameObject* stand = world.CreateObject("stand");
      stand->transform().SetPosition({-12.0f + (i % 10) * 3.2f, 0, -6.0f + (i / 10) * 6.0f});
      auto* obstacle = stand->AddComponent<NavMeshObstacle>();
      obstacle->size = {1.6f, 1.8f, 0.8f};
      obstacle->center = {0, 0.9f, 0};
      stands.push_back(stand);
    }
    world.Step(0.02f);
  }
};

void BM_BakeShopFloorWith30Stands(benchmark::State& state) {
  Shop shop;
  for (auto _ : state) shop.surface->BuildNavMesh();
}
BENCHMARK(BM_BakeShopFloorWith30Stands)->Unit(benchmark::kMillisecond);

// A stand picked up and put down elsewhere: the old hole closes, the new one is cut.
void BM_RetileAfterAStandMoves(benchmark::State& state) {
  Shop shop;
  NavigationSystem& nav = shop.world.System<NavigationSystem>();
  NavMeshObstacle* obstacle = shop.stands[12]->GetComponent<NavMeshObstacle>();
  bool there = false;
  for (auto _ : state) {
    shop.stands[12]->transform().SetPosition(there ? Vec3{-2.4f, 0, 0} : Vec3{-1.0f, 0, 3});
    there = !there;
    obstacle->SetEnabled(false);  // a stand put down counts as still at once
    obstacle->SetEnabled(true);
    nav.Flush();
  }
}
BENCHMARK(BM_RetileAfterAStandMoves)->Unit(benchmark::kMillisecond);

// A door leaf of the building (baked geometry) swings: the tiles around it are rebuilt.
void BM_RetileAfterABakedWallMoves(benchmark::State& state) {
  nav::NavGeometry geometry;
  auto box = [&](Vec3 center, Vec3 size) { geometry.AddBox(Mat4::Identity(), center, size * 0.5f); };
  box({0, -0.5f, 0}, {40, 1, 25});
  box({0, 1.5f, 12.4f}, {40, 3, 0.2f});
  box({0, 1.5f, -12.4f}, {40, 3, 0.2f});
  box({19.9f, 1.5f, 0}, {0.2f, 3, 25});
  box({-19.9f, 1.5f, 4}, {0.2f, 3, 17});
  const size_t doorFirstVertex = geometry.vertices.size();
  box({-19.9f, 1.2f, -6}, {0.1f, 2.4f, 1.6f});
  nav::NavMeshData mesh;
  mesh.Build(geometry, {});
  for (int i = 0; i < 30; ++i)
    mesh.AddObstacle({{-12.0f + (i % 10) * 3.2f, 0.9f, -6.0f + (i / 10) * 6.0f}, {0.8f, 0.9f, 0.4f}, 0});
  mesh.Update();
  bool open = false;
  for (auto _ : state) {
    // Swing the leaf between shut and open (turned a quarter about its hinge).
    open = !open;
    Mat4 pose = open ? Mat4::TRS({-19.9f, 0, -6.8f}, Quat::Euler(0, 90, 0), Vec3::One()) *
                           Mat4::TRS({0.05f, 0, 0.8f}, {}, Vec3::One())
                     : Mat4::TRS({-19.9f, 0, -6}, {}, Vec3::One());
    nav::NavGeometry door;
    door.AddBox(pose, {0, 1.2f, 0}, {0.05f, 1.2f, 0.8f});
    std::copy(door.vertices.begin(), door.vertices.end(), geometry.vertices.begin() + doorFirstVertex);
    mesh.RebuildArea(geometry, {-21, 0, -8}, {-18, 2.4f, -4});
  }
}
BENCHMARK(BM_RetileAfterABakedWallMoves)->Unit(benchmark::kMillisecond);

void BM_CrowdStep30Agents(benchmark::State& state) {
  Shop shop;
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 30; ++i) {
    GameObject* o = shop.world.CreateObject("customer");
    o->transform().SetPosition({-17.0f + (i % 6) * 0.9f, 0, -10.0f + (i / 6) * 4.5f});
    agents.push_back(o->AddComponent<NavMeshAgent>());
  }
  shop.world.Step(0.02f);
  int round = 0;
  auto sendAll = [&] {
    for (size_t i = 0; i < agents.size(); ++i) {
      float x = (round % 2 ? -16.0f : 16.0f) - static_cast<float>(i % 3);
      agents[i]->SetDestination({x, 0, -10.0f + static_cast<float>(i % 6) * 4.0f});
    }
    ++round;
  };
  sendAll();
  int steps = 0;
  for (auto _ : state) {
    shop.world.Step(0.02f);  // one fixed step: the crowd update and the transforms
    if (++steps % 400 == 0) sendAll();
  }
}
BENCHMARK(BM_CrowdStep30Agents)->Unit(benchmark::kMicrosecond);

}  // namespace
