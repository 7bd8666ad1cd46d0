#include <algorithm>
#include <cmath>
#include <string>

#include "content/Content.h"
#include "content/layout/ShopLayout.h"
#include "content/layout/StandLayout.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavigationSystem.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "tests/support/TestWorld.h"

namespace {

using content::Shop;
using engine::NavMesh;
using engine::Vec3;
namespace nav = engine::nav;

class ShopNavigation : public testing_support::TestWorld {
 protected:
  ShopNavigation() {
    std::string error;
    EXPECT_TRUE(content::RegisterAll({}, error)) << error;
    world().LoadScene("Gameplay");
    StepFrames(3);
    world().System<engine::NavigationSystem>().Flush();
  }

  // A customer coming from the street can walk there.
  void ExpectReachable(Vec3 target, const std::string& what) {
    auto onMesh = NavMesh::SamplePosition(target, 0.3f);
    ASSERT_TRUE(onMesh) << what << " is off the navigation mesh";
    nav::NavPath path = NavMesh::CalculatePath(Shop().customerSpawn.position, *onMesh);
    EXPECT_EQ(path.status, nav::PathStatus::Complete) << what;
    ASSERT_FALSE(path.corners.empty()) << what;
    EXPECT_LT((path.corners.back() - *onMesh).Length(), 0.3f) << what;
  }
};

TEST_F(ShopNavigation, TheStreetWalkPassesTheEntrance) {
  nav::NavPath walk = NavMesh::CalculatePath(Shop().customerSpawn.position, Shop().customerWalkEnd.position);
  ASSERT_EQ(walk.status, nav::PathStatus::Complete);
  EXPECT_NEAR(walk.Length(), 84, 1) << "the street walk runs straight past the shop";
}

TEST_F(ShopNavigation, CustomersReachTheCounterItsQueueAndTheStoreRoom) {
  const auto& c = Shop().counter;
  ExpectReachable(c.frontPoint.position, "counter front point");
  for (size_t i = 0; i < c.customerStandPoints.size(); ++i)
    ExpectReachable(c.customerStandPoints[i].position, "queue place " + std::to_string(i));
  ExpectReachable(c.startPoint.position, "the till");
  for (size_t i = 0; i < Shop().stockShelves.size(); ++i)
    ExpectReachable(Shop().stockShelves[i].standPoint.position, "shelf " + std::to_string(i));
  for (const auto& spot : Shop().hiringSpots) ExpectReachable(spot.position, "hiring spot");
  for (const auto& patch : Shop().dirtPatches) ExpectReachable(patch.position, "dirt patch");
}

// Nobody has to pass someone standing in the queue: the player's ways to the till and back,
// and a newcomer's way from the counter's front point to its queue place.
TEST_F(ShopNavigation, TheWaysToTheTillAndIntoTheQueueKeepClearOfTheQueue) {
  const auto& c = Shop().counter;
  constexpr float kBodies = 0.75f;  // two people's radii and a little room
  auto clearance = [&](const nav::NavPath& path, size_t place) {
    float nearest = INFINITY;
    const Vec3 p = c.customerStandPoints[place].position;
    for (size_t i = 0; i + 1 < path.corners.size(); ++i) {
      const Vec3 a = path.corners[i], b = path.corners[i + 1], ab = b - a;
      const float t = std::clamp(engine::Dot(p - a, ab) / std::max(ab.SqrLength(), 1e-6f), 0.0f, 1.0f);
      const Vec3 d = a + ab * t - p;
      nearest = std::min(nearest, std::hypot(d.x, d.z));
    }
    return nearest;
  };
  for (const Vec3 from : {Shop().playerSpawn.position, Vec3{0, 0, 12}, Vec3{5, 0, 14}}) {
    const nav::NavPath in = NavMesh::CalculatePath(from, c.startPoint.position);
    const nav::NavPath out = NavMesh::CalculatePath(c.leavePoint.position, from);
    ASSERT_EQ(in.status, nav::PathStatus::Complete);
    ASSERT_EQ(out.status, nav::PathStatus::Complete);
    for (size_t place = 0; place < c.customerStandPoints.size(); ++place) {
      EXPECT_GT(clearance(in, place), kBodies) << "to the till from x " << from.x << " z " << from.z << ", queue place " << place;
      EXPECT_GT(clearance(out, place), kBodies) << "from the till to x " << from.x << " z " << from.z << ", queue place " << place;
    }
  }
  for (size_t place = 1; place < c.customerStandPoints.size(); ++place) {
    const nav::NavPath join = NavMesh::CalculatePath(c.frontPoint.position, c.customerStandPoints[place].position);
    ASSERT_EQ(join.status, nav::PathStatus::Complete);
    for (size_t ahead = 0; ahead + 1 < place; ++ahead)
      EXPECT_GT(clearance(join, ahead), kBodies) << "joining at place " << place << " passes place " << ahead;
  }
}

// No one fits between a queued customer and the counter, nor past the counter's end on its side:
// a customer or the player there would have to squeeze past the queue to get anywhere.
TEST_F(ShopNavigation, NoOneFitsBetweenTheQueueAndTheCounter) {
  const auto& c = Shop().counter;
  constexpr float kBodies = 0.65f;  // a customer's and the player's radii
  for (size_t place = 0; place < c.customerStandPoints.size(); ++place) {
    const Vec3 p = c.customerStandPoints[place].position;
    const Vec3 counterSide{p.x - kBodies, p.y, p.z};  // the counter lies toward -x of the queue
    EXPECT_FALSE(NavMesh::SamplePosition(counterSide, 0.1f)) << "beside queue place " << place;
  }
}

TEST_F(ShopNavigation, WallsAndTheCounterAreNotWalkedThrough) {
  EXPECT_FALSE(NavMesh::SamplePosition(Shop().counter.body.center - Vec3{0, 0.45f, 0}, 0.2f))
      << "inside the counter";
  // Behind the back wall of a shop without sections.
  const Vec3 beyond{0, 0, Shop().backWallRoot.position.z + 3};
  auto there = NavMesh::SamplePosition(beyond, 0.3f);
  ASSERT_TRUE(there);
  EXPECT_NE(NavMesh::CalculatePath(Shop().playerSpawn.position, *there).status, nav::PathStatus::Complete);
}

// Every stand shape, standing where the new game's rack stands, can be used from its stand points.
TEST_F(ShopNavigation, EveryStandCanBeReachedAtItsStandPoints) {
  const Vec3 place = Shop().storageContainer.position + Shop().firstRack.position;
  const engine::Quat turn = engine::Quat::Euler(Shop().firstRack.euler);
  for (const content::StandLayout& stand : content::AllStandLayouts()) {
    engine::GameObject* object = world().CreateObject("Stand");
    object->transform().SetPositionAndRotation(place, turn);
    auto* obstacle = object->AddComponent<engine::NavMeshObstacle>();
    obstacle->center = {0, stand.footprint.y * 0.5f, 0};
    obstacle->size = stand.footprint;
    world().System<engine::NavigationSystem>().Flush();
    for (const Vec3& p : stand.standPoints)
      ExpectReachable(object->transform().TransformPoint(p),
                      "stand " + std::to_string(static_cast<int>(stand.type)));
    engine::Destroy(object);
    StepFrames(1);
  }
}

}  // namespace
