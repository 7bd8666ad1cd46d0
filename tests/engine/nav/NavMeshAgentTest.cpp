#include <algorithm>
#include <string>
#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "tests/engine/nav/NavFixture.h"

using namespace engine;
using testing_support::Flat;

namespace {

class NavMeshAgentTest : public testing_support::NavFixture {
 protected:
  // Inside the box around `center` with half extents `half` (on the floor plane)?
  static bool Inside(Vec3 p, Vec3 center, Vec3 half) {
    return std::abs(p.x - center.x) < half.x && std::abs(p.z - center.z) < half.z;
  }
  // The player (the navigation focus): "none", "near" the origin, or "far" (40 m) from it, where
  // agents plan coarsely, and distant enough to be planned only every few steps.
  void PlaceFocus(const std::string& where) {
    if (where == "none") return;
    GameObject* player = world().CreateObject("Player");
    player->transform().SetPosition(where == "near" ? Vec3{0, 0, 0} : Vec3{0, 0, 40});
    world().System<NavigationSystem>().SetFocus(player);
  }
};

class FocusTest : public NavMeshAgentTest, public testing::WithParamInterface<const char*> {};

TEST_P(FocusTest, ReachesItsTargetAroundAStandAndStopsWithinTheStoppingDistance) {
  PlaceFocus(GetParam());
  Stand("Stand", {0, 0, 0}, {6, 1.5f, 1});
  NavMeshAgent* agent = Walker("Customer", {0, 0, -4}, 0.5f);
  Steps(1);
  const Vec3 target{0, 0, 4};
  ASSERT_TRUE(agent->SetDestination(target));
  EXPECT_TRUE(agent->hasPath());
  Steps(1);
  EXPECT_GT(agent->remainingDistance(), 9);  // around the stand, not through it
  for (int i = 0; i < 400 && agent->hasPath(); ++i) {
    Steps(1);
    ASSERT_FALSE(Inside(agent->transform().position(), {0, 0, 0}, {3, 0, 0.5f}));
  }
  EXPECT_FALSE(agent->hasPath());
  const float left = Flat(agent->transform().position(), target);
  EXPECT_LE(left, 0.5f);
  EXPECT_GT(left, 0.2f);  // stopped at the distance, did not walk on to the point
  EXPECT_NEAR(agent->remainingDistance(), left, 0.05f);
  Steps(25);
  EXPECT_NEAR(Flat(agent->transform().position(), target), left, 0.05f);
}

TEST_F(NavMeshAgentTest, WalksAtItsSpeedAndFacesWhereItGoes) {
  NavMeshAgent* agent = Walker("Customer", {-6, 0, 0}, 0);
  agent->SetSpeed(2);
  agent->SetAcceleration(100);
  agent->angularSpeed = 720;
  Steps(1);
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  Seconds(2);
  EXPECT_NEAR(agent->transform().position().x, -2, 0.3f);
  EXPECT_NEAR(agent->velocity().Length(), 2, 0.1f);
  Vec3 facing = agent->transform().forward();
  EXPECT_NEAR(facing.x, 1, 0.02f);
  Seconds(6);
  EXPECT_NEAR(Flat(agent->transform().position(), {6, 0, 0}), 0, 0.02f);  // no stopping distance
  EXPECT_FALSE(agent->hasPath());
}

// Two groups crossing: with the player (the navigation focus) near them they steer with care,
// far from it coarsely; either way nobody passes through anybody and all arrive.
TEST_P(FocusTest, AgentsAvoidEachOther) {
  PlaceFocus(GetParam());
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 4; ++i)
    agents.push_back(Walker("A" + std::to_string(i), {-6.0f + 0.2f * i, 0, -1.5f + i}));
  for (int i = 0; i < 4; ++i)
    agents.push_back(Walker("B" + std::to_string(i), {6.0f - 0.2f * i, 0, -1.5f + i}));
  Steps(1);
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(agents[i]->SetDestination({6, 0, 1.5f - i}));
    ASSERT_TRUE(agents[4 + i]->SetDestination({-6, 0, 1.5f - i}));
  }
  float closest = 100;
  for (int step = 0; step < 500; ++step) {
    Steps(1);
    for (size_t i = 0; i < agents.size(); ++i)
      for (size_t j = i + 1; j < agents.size(); ++j)
        closest =
            std::min(closest, Flat(agents[i]->transform().position(), agents[j]->transform().position()));
  }
  EXPECT_GT(closest, 0.55f);  // two radii are 0.8; the crowd lets them brush, never pass through
  for (int i = 0; i < 4; ++i) {
    EXPECT_LT(Flat(agents[i]->transform().position(), {6, 0, 1.5f - i}), 0.6f);
    EXPECT_LT(Flat(agents[4 + i]->transform().position(), {-6, 0, 1.5f - i}), 0.6f);
  }
}
INSTANTIATE_TEST_SUITE_P(Focus, FocusTest, testing::Values("none", "near", "far"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(NavMeshAgentTest, UnreachableDestinationTakesItAsCloseAsItGets) {
  Solid("North", {5, 1, 8}, {6, 2, 0.4f});
  Solid("South", {5, 1, 4}, {6, 2, 0.4f});
  Solid("East", {8, 1, 6}, {0.4f, 2, 4.4f});
  Solid("West", {2, 1, 6}, {0.4f, 2, 4.4f});
  NavMeshAgent* agent = Walker("Customer", {-5, 0, -5});
  Steps(1);
  EXPECT_FALSE(agent->SetDestination({40, 0, 0}));  // nowhere near the mesh
  EXPECT_FALSE(agent->hasPath());
  ASSERT_TRUE(agent->SetDestination({5, 0, 6}));  // inside the pen
  Seconds(12);
  EXPECT_FALSE(agent->hasPath());
  Vec3 p = agent->transform().position();
  EXPECT_LT(Flat(p, {5, 0, 6}), 3.5f);
  EXPECT_FALSE(Inside(p, {5, 0, 6}, {3.2f, 0, 2.2f}));
}

TEST_F(NavMeshAgentTest, StandPlacedOnAnAgentPushesItOutAndItsPathChanges) {
  NavMeshAgent* agent = Walker("Customer", {0, 0, -6});
  Steps(1);
  ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
  Seconds(1);
  const float straight = agent->remainingDistance();
  GameObject* stand = Stand("Stand", agent->transform().position() + Vec3{0, 0, 1}, {4, 1.5f, 3});
  Seconds(1);
  Vec3 p = agent->transform().position();
  EXPECT_FALSE(Inside(p, stand->transform().position(), {2, 0, 1.5f}));
  EXPECT_GT(agent->remainingDistance(), straight - 3.5f + 1);  // a detour, not the straight line
  Seconds(10);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_LT(Flat(agent->transform().position(), {0, 0, 6}), 0.25f);
}

TEST_F(NavMeshAgentTest, StopResumeWarpAndPlacingByCode) {
  NavMeshAgent* agent = Walker("Customer", {-6, 0, 0});
  Steps(1);
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  Seconds(1);
  agent->SetStopped(true);
  Seconds(1);
  const Vec3 held = agent->transform().position();
  Seconds(1);
  EXPECT_LT(Flat(agent->transform().position(), held), 0.01f);
  EXPECT_TRUE(agent->hasPath());
  agent->SetStopped(false);
  Seconds(1);
  EXPECT_GT(agent->transform().position().x, held.x + 1);

  EXPECT_TRUE(agent->Warp({0, 0, 5}));
  EXPECT_FALSE(agent->hasPath());
  EXPECT_LT(Flat(agent->transform().position(), {0, 0, 5}), 0.01f);
  EXPECT_FALSE(agent->Warp({50, 0, 0}));

  // Put back by code (the street loop does this): the agent walks on from there.
  agent->transform().SetPosition({-6, 0, -6});
  ASSERT_TRUE(agent->SetDestination({-6, 0, 6}));
  Seconds(1);
  EXPECT_NEAR(agent->transform().position().x, -6, 0.05f);
  EXPECT_GT(agent->transform().position().z, -5);
}

TEST_F(NavMeshAgentTest, DisabledAgentStandsAsPlacedAndForgetsItsPath) {
  NavMeshAgent* agent = Walker("Worker", {-6, 0, 0});
  Steps(1);
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  Seconds(1);
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
  agent->transform().SetPosition({3, 2, 3});
  Seconds(1);
  EXPECT_EQ(agent->transform().position(), (Vec3{3, 2, 3}));
  agent->SetEnabled(true);
  Steps(1);
  EXPECT_NEAR(agent->transform().position().y, 0, 0.2f);  // back on the floor below
  EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavMeshAgentTest, AgentsCreatedWithTheSceneWaitForTheFirstBake) {
  // Built in one go, as a scene builder does: the surface's bake happens at the next frame.
  world().BeginConstruction();
  GameObject* other = world().CreateObject("OtherLevel");
  other->transform().SetPosition({0, 0, 40});
  other->AddComponent<NavMeshSurface>();
  GameObject* floor = world().CreateObject("Floor", &other->transform());
  floor->transform().SetLocalPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
  GameObject* o = world().CreateObject("Customer");
  o->transform().SetPosition({0, 0, 38});
  auto* agent = o->AddComponent<NavMeshAgent>();
  world().EndConstruction();
  EXPECT_TRUE(agent->SetDestination({0, 0, 42}));
  Seconds(3);
  EXPECT_LT(Flat(agent->transform().position(), {0, 0, 42}), 0.05f);
}

}  // namespace
