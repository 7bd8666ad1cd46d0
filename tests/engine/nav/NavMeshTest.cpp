/*
 * Changes the level, steps frames where the mesh needs time to follow, and then asks NavMesh for
 * nearby points and paths. Obstacles cut holes into the baked mesh, while a baked wall that has
 * moved gets its tiles rebuilt; both wait until the object has come to rest. Path status and
 * length tell whether a way is open, blocked or a detour.
 */
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"
#include "tests/engine/nav/NavFixture.h"

using namespace engine;
using testing_support::Flat;

namespace {

class NavMeshTest : public testing_support::NavFixture {};

TEST_F(NavMeshTest, BakesTheFloorAndSamplesNearIt) {
  auto onFloor = NavMesh::SamplePosition({3, 0.5f, -2}, 1);
  ASSERT_TRUE(onFloor);
  EXPECT_NEAR(onFloor->x, 3, 0.05f);
  EXPECT_NEAR(onFloor->y, 0, 0.15f);
  EXPECT_NEAR(onFloor->z, -2, 0.05f);
  // The edge is eroded by the agent radius.
  EXPECT_FALSE(NavMesh::SamplePosition({9.9f, 0, 0}, 0.2f));
  // The mesh ends near 10 - 0.4 = 9.6, about 0.3 m from this point: too far for a radius of 0.2,
  // within reach for 0.6.
  EXPECT_TRUE(NavMesh::SamplePosition({9.9f, 0, 0}, 0.6f));
  EXPECT_FALSE(NavMesh::SamplePosition({0, 5, 0}, 1));
  EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, 5));
}

TEST_F(NavMeshTest, PathGoesAroundAWallAndChangesWhenAStandMoves) {
  Solid("Wall", {0, 1, 2}, {8, 2, 0.4f});
  const Vec3 from{0, 0, -3}, to{0, 0, 6};
  nav::NavPath around = NavMesh::CalculatePath(from, to);
  ASSERT_EQ(around.status, nav::PathStatus::Complete);
  // A straight path has just its two ends as corners.
  EXPECT_GT(around.corners.size(), 2u);
  // The straight line is 9 m. Rounding a wall end at x = 4 with 0.4 m to spare takes about 13 m.
  EXPECT_GT(around.Length(), 11);

  GameObject* stand = Stand("Stand", {3, 0, 0}, {2, 1.5f, 2});
  GameObject* blocker = Stand("Blocker", {-3, 0, 8}, {14, 1.5f, 0.5f});
  Steps(1);
  nav::NavPath blocked = NavMesh::CalculatePath({-7, 0, 6}, {7, 0, 6});
  EXPECT_EQ(blocked.status, nav::PathStatus::Complete);
  nav::NavPath before = NavMesh::CalculatePath({3, 0, -3}, {3, 0, 3});
  EXPECT_GT(before.Length(), 6.3f);  // around the stand

  stand->transform().SetPosition({-6, 0, -6});
  Steps(5);  // still moving as far as carving knows: the old hole has closed
  // Ends at z = 1, short of the wall at z = 2, so the 4 m line is free once the hole is gone.
  EXPECT_NEAR(NavMesh::CalculatePath({3, 0, -3}, {3, 0, 1}).Length(), 4, 0.1f);
  // Between the two waits the stand blocks neither its old place nor its new one.
  EXPECT_TRUE(NavMesh::SamplePosition({-6, 0, -6}, 0.3f).has_value());
  Steps(30);  // at rest long enough: cut out at the new place
  EXPECT_FALSE(NavMesh::SamplePosition({-6, 0, -6}, 0.3f).has_value());
  EXPECT_TRUE(stand->GetComponent<NavMeshObstacle>()->isCarving());

  blocker->SetActive(false);
  // No frame is stepped here: the hole must be gone for the very next query.
  EXPECT_NEAR(NavMesh::CalculatePath({-3, 0, 7}, {-3, 0, 9}).Length(), 2, 0.1f);
}

TEST_F(NavMeshTest, RotatedObstacleCutsItsOwnFootprint) {
  GameObject* stand = Stand("Stand", {0, 0, 0}, {6, 1, 0.4f});
  stand->transform().SetRotation(Quat::Euler(0, 90, 0));  // now long along z
  Steps(1);
  // Turned, the stand reaches z = 3 but only x = 0.2, so the first point is cut out and the second
  // is free.
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 2.5f}, 0.3f).has_value());
  EXPECT_TRUE(NavMesh::SamplePosition({2.5f, 0, 0}, 0.3f).has_value());
}

TEST_F(NavMeshTest, UnreachableTargetGivesAPartialPath) {
  // A closed pen of walls with floor inside.
  Solid("North", {5, 1, 8}, {6, 2, 0.4f});
  Solid("South", {5, 1, 4}, {6, 2, 0.4f});
  Solid("East", {8, 1, 6}, {0.4f, 2, 4.4f});
  Solid("West", {2, 1, 6}, {0.4f, 2, 4.4f});
  nav::NavPath path = NavMesh::CalculatePath({-5, 0, -5}, {5, 0, 6});
  EXPECT_EQ(path.status, nav::PathStatus::Partial);
  ASSERT_FALSE(path.corners.empty());
  // The path stops outside the pen. Half the south wall's thickness and the agent radius keep it
  // at z = 3.4 or below, 2.6 m from the target.
  EXPECT_GT(Flat(path.corners.back(), {5, 0, 6}), 1.5f);
  // A target 30 m beyond the floor has no mesh near it, which gives Invalid and not Partial.
  EXPECT_EQ(NavMesh::CalculatePath({-5, 0, -5}, {40, 0, 0}).status, nav::PathStatus::Invalid);
}

TEST_F(NavMeshTest, BakedWallThatSlidesIsReTiledOnceStill) {
  GameObject* wall = Solid("BackWall", {0, 1, 2}, {20, 2, 0.4f});  // splits the floor in two
  Stand("Stand", {6, 0, 5}, {2, 1.5f, 2});
  const Vec3 front{0, 0, -3}, back{0, 0, 6};
  EXPECT_EQ(NavMesh::CalculatePath(front, back).status, nav::PathStatus::Partial);
  // Compared again below: rebuilding tiles must leave this number alone.
  const auto generation = world().System<NavigationSystem>().mesh().generation();
  for (int i = 1; i <= 20; ++i) {
    // Slides from z = 2 to z = 8, past the target at z = 6, and never rests for a frame.
    wall->transform().SetPosition({0, 1, 2 + 0.3f * i});
    Steps(1);
  }
  EXPECT_EQ(NavMesh::CalculatePath(front, back).status, nav::PathStatus::Partial);  // not while it moves
  Steps(30);
  EXPECT_EQ(NavMesh::CalculatePath(front, back).status, nav::PathStatus::Complete);
  EXPECT_EQ(world().System<NavigationSystem>().mesh().generation(), generation);  // re-tiled, not re-baked
  EXPECT_FALSE(NavMesh::SamplePosition({6, 0, 5}, 0.3f).has_value());  // the stand is still cut out
  wall->SetActive(false);
  Steps(30);
  // z = 9 lies behind the wall's last place, so this path opens only when the wall's removal is
  // taken in too.
  EXPECT_EQ(NavMesh::CalculatePath(front, {0, 0, 9}).status, nav::PathStatus::Complete);
}

TEST_F(NavMeshTest, SurfaceGathersOnlyStaticSolidGeometryBelowIt) {
  // A trigger and a collider outside the surface add no floor.
  GameObject* pad = Solid("Pad", {0, 1.05f, 0}, {4, 0.1f, 4});
  pad->GetComponent<Collider>()->SetTrigger(true);
  GameObject* outside = world().CreateObject("Outside");
  outside->transform().SetPosition({30, -0.5f, 0});
  outside->AddComponent<BoxCollider>()->SetSize({6, 1, 6});
  surface->BuildNavMesh();
  // The pad's top is at 1.05 + 0.05 = 1.1, exactly where this looks.
  EXPECT_FALSE(NavMesh::SamplePosition({0, 1.1f, 0}, 0.1f).has_value());
  // This box lies level with the floor but is no child of the level.
  EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, 1).has_value());

  // Growing the floor and re-baking extends the mesh.
  level->transform().GetChild(0)->SetLocalScale({2, 1, 1});
  // Doubled in x, the floor reaches x = 20. The new size counts only after this bake.
  surface->BuildNavMesh();
  EXPECT_TRUE(NavMesh::SamplePosition({18, 0, 0}, 0.2f).has_value());

  surface->SetEnabled(false);
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1).has_value());
}

}  // namespace
