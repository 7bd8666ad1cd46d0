/*
 * Plays one scene twice and compares every recorded pose, so a result that depends on anything but
 * the scene itself shows up. The scene brings rigid bodies, carved obstacles, crowding agents and
 * a character controller together in one world, because each of them feeds into the final poses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// Falling boxes, a walking character and a crowd of agents around stands; returns every pose.
std::vector<Vec3> PlayScene() {
  // Local to the call: the first world is destroyed before the second is built.
  World world;
  GameObject* level = world.CreateObject("Level");
  level->AddComponent<NavMeshSurface>();
  GameObject* floor = world.CreateObject("Floor", &level->transform());
  floor->transform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({30, 1, 30});
  std::vector<Transform*> tracked;
  for (int i = 0; i < 20; ++i) {
    GameObject* box = world.CreateObject("Box");
    // Integer division makes rows of five, each box half a metre above the last: box 7 starts at
    // (0.9, 4.5, 0.45).
    box->transform().SetPosition({(i % 5) * 0.45f, 1.0f + i * 0.5f, (i / 5) * 0.45f});
    box->transform().SetRotation(Quat::Euler(0, i * 17.0f, 0));
    box->AddComponent<BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    box->AddComponent<Rigidbody>();
    tracked.push_back(&box->transform());
  }
  for (int i = 0; i < 3; ++i) {
    GameObject* stand = world.CreateObject("Stand");
    stand->transform().SetPosition({-6.0f + i * 6, 0, 5});
    stand->AddComponent<NavMeshObstacle>()->size = {3, 1.5f, 1};
  }
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 8; ++i) {
    GameObject* o = world.CreateObject("Agent");
    o->transform().SetPosition({-9.0f + i * 2.5f, 0, 0});
    agents.push_back(o->AddComponent<NavMeshAgent>());
    tracked.push_back(&o->transform());
  }
  GameObject* player = world.CreateObject("Player");
  player->transform().SetPosition({0, 0.05f, -8});
  auto* controller = player->AddComponent<CharacterController>();
  controller->SetCenter({0, 1, 0});
  tracked.push_back(&player->transform());
  world.Step(0.02f);
  // The order is mirrored, so the agents cross: agent 0 goes from x = -9 to 9, agent 7 from 8.5 to
  // -8.5, with the stands at z = 5 in between.
  for (int i = 0; i < 8; ++i) agents[i]->SetDestination({9.0f - i * 2.5f, 0, 10});
  for (int step = 0; step < 300; ++step) {
    // The sideways part cycles from 0 to 0.06 by step number, so it is the same in both runs.
    controller->Move({0.01f * (step % 7), -0.5f, 0.05f});
    world.Step(0.02f);
  }
  std::vector<Vec3> poses;
  for (Transform* t : tracked) {
    // Two entries per object, in the order tracked: 0 to 39 are the boxes, 40 to 55 the agents, 56
    // and 57 the player. A failure at pose 43 is thus the facing of agent 1.
    poses.push_back(t->position());
    poses.push_back(t->rotation() * Vec3::Forward());
  }
  return poses;
}

TEST(Replay, TheSameScenePlaysOutBitForBit) {
  std::vector<Vec3> first = PlayScene();
  std::vector<Vec3> second = PlayScene();
  // Must hold before the loop, which indexes both lists by the size of the first.
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "pose " << i;
}

}  // namespace
