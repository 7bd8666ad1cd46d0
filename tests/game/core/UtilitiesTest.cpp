/*
 * Checks the shared helpers of Utilities, above all the routine that flies an item along an arc.
 * The arc tests start a flight with Fly() and then step frames of fixed length, comparing the
 * item's pose with a formula and counting the arrival callbacks. A flight makes its first step
 * inside the starting call and reports its arrival one frame after the last step, so the order of
 * checks and frame steps matters. The remaining tests cover the lookup of the scene's Utilities
 * object, layer changes, reparenting and the favour draw.
 */
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Utilities.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Quat;
using engine::Vec3;
using game::CR_Data;
using game::Utilities;

constexpr float kStep = 0.125f;  // exact in binary, so elapsed time adds up without drift

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& where) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << where;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << where;
  EXPECT_NEAR(actual.z, expected.z, 1e-5f) << where;
}

class ArcMovement : public testing_support::TestWorld {
 protected:
  ArcMovement() {
    StepFrames(1, kStep);  // routines start inside a frame of this length
    item->transform().SetLocalPosition(start);
  }

  // Starts a flight whose callback counts in arrived, which lets a test tell an arrival from a
  // missing or repeated one. Returns the routine's id, which is 0 when no routine was started.
  engine::RoutineId Fly(const CR_Data& data) {
    return utilities->StartLerpingInArc(item->transform(), data, [this](bool arrivedFlag) {
      EXPECT_TRUE(arrivedFlag);
      ++arrived;
    });
  }
  Vec3 position() const { return item->transform().localPosition(); }
  // Where the algorithm puts the item at fraction t of the flight.
  Vec3 ArcPoint(const CR_Data& data, float t) const {
    // A straight line plus a sine bump that is 0 at both ends and highest at t = 0.5. From y 0 to
    // y 1 with height 0.75 the middle lies at 0.5 + 0.75 = 1.25.
    Vec3 p = engine::Lerp(start, data.positon, t);
    p.y += data.height * std::sin(t * std::numbers::pi_v<float>);
    return p;
  }

  Utilities* utilities = world().CreateObject("Utilities")->AddComponent<Utilities>();
  engine::GameObject* item = world().CreateObject("item");
  Vec3 start{1, 0, 2};
  int arrived = 0;
};

TEST_F(ArcMovement, RisesOverTheMiddleAndSnapsOneFrameAfterReachingTheTarget) {
  // 0.5 seconds in steps of 0.125 make four steps, at t = 0.25, 0.5, 0.75 and 1. The arrival
  // belongs to a fifth frame.
  const CR_Data data{{3, 1, 2}, {0, 90, 0}, {2, 2, 2}, 0.5f, 0.75f};
  Fly(data);  // the first step runs at once
  for (int step = 1; step <= 4; ++step) {
    const float t = step * kStep / data.duration;
    ExpectNear(position(), ArcPoint(data, t), "step " + std::to_string(step));
    EXPECT_EQ(arrived, 0) << step;
    if (step == 2) {
      EXPECT_NEAR(position().y, 0.5f + data.height, 1e-5f);  // half way up plus the arc's height
      EXPECT_NEAR(Quat::Angle(item->transform().localRotation(), Quat::Identity()), 45.0f, 1e-2f);
      ExpectNear(item->transform().localScale(), {1.5f, 1.5f, 1.5f}, "scale at the middle");
    }
    // No frame follows the fourth step here, so that the frame stepped after the loop is the one
    // that snaps the item and reports the arrival.
    if (step < 4) StepFrames(1, kStep);
  }
  StepFrames(1, kStep);
  EXPECT_EQ(arrived, 1);
  // On the way the position is compared with a tolerance, but the landing must be exact: the final
  // pose is set from the data and not left to the rounding of the last step.
  EXPECT_EQ(position(), data.positon);
  EXPECT_NEAR(Quat::Angle(item->transform().localRotation(), Quat::Euler(data.rotation)), 0.0f, 1e-3f);
  EXPECT_EQ(item->transform().localScale(), data.scale);
  StepFrames(3, kStep);
  EXPECT_EQ(arrived, 1);
}

TEST_F(ArcMovement, ShorterThanOneFrameMakesOneFullStepThenSnaps) {
  // One step of 0.125 is 2.5 times the duration of 0.05. The fraction counts as 1, so the item
  // stops at the target and does not shoot past it.
  const CR_Data data{{-2, 3, 0}, {}, {1, 1, 1}, 0.05f, 0.5f};
  Fly(data);
  ExpectNear(position(), data.positon, "after the only step");
  EXPECT_EQ(arrived, 0);
  StepFrames(1, kStep);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(position(), data.positon);
}

TEST_F(ArcMovement, ZeroDurationLandsAtOnce) {
  const CR_Data data{{5, 5, 5}, {}, {1, 1, 1}, 0.0f, 0.5f};
  // With no duration there is nothing to step through: the item is placed and the callback runs
  // before Fly() returns, without a frame in between.
  Fly(data);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(position(), data.positon);
}

TEST_F(ArcMovement, HeightZeroMovesAlongTheStraightLine) {
  const CR_Data data{{5, 4, -6}, {}, {1, 1, 1}, 1.0f, 0.0f};
  const Vec3 path = data.positon - start;
  Fly(data);
  while (arrived == 0) {
    const Vec3 offset = position() - start;
    // The cross product of two parallel vectors is zero, so a length near 0 means the item is
    // still on the line from start to target.
    EXPECT_NEAR(engine::Cross(offset, path).Length(), 0.0f, 1e-4f);
    StepFrames(1, kStep);
  }
  EXPECT_EQ(position(), data.positon);
}

TEST_F(ArcMovement, AnItemDestroyedOnTheWayEndsTheMovementQuietly) {
  Fly(CR_Data{{3, 0, 0}, {}, {1, 1, 1}, 1.0f, 0.5f});
  world().Destroy(item);
  // Ten frames of 0.125 make 1.25 seconds, longer than the flight of 1 second, so a routine that
  // had survived the item would have reported its arrival by now.
  StepFrames(10, kStep);
  EXPECT_EQ(arrived, 0);
}

TEST_F(ArcMovement, WithUtilitiesInactiveTheItemLandsAtOnce) {
  utilities->SetEnabled(false);
  // A disabled component runs no routine, but callers still rely on the callback; the item is
  // therefore placed and reported within the call, and the id is 0.
  EXPECT_EQ(Fly(CR_Data{{3, 0, 0}, {}, {1, 1, 1}, 1.0f, 0.5f}), 0u);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(position(), (Vec3{3, 0, 0}));
}

class UtilitiesHelpers : public testing_support::TestWorld {};

TEST_F(UtilitiesHelpers, TheSceneCopyIsFoundAgainOnceTheRememberedOneHasGone) {
  EXPECT_EQ(Utilities::_utils(), nullptr);
  auto* first = world().CreateObject("Utilities")->AddComponent<Utilities>();
  EXPECT_EQ(Utilities::_utils(), first);
  world().Destroy(&first->gameObject());
  // The frame lets the destruction finish, after which the lookup must return null and not the
  // remembered pointer.
  StepFrames(1);
  EXPECT_EQ(Utilities::_utils(), nullptr);
  auto* second = world().CreateObject("Utilities")->AddComponent<Utilities>();
  EXPECT_EQ(Utilities::_utils(), second);
}

TEST_F(UtilitiesHelpers, LayersChangeDownTheWholeTreeIncludingInactiveObjects) {
  engine::GameObject* root = world().CreateObject("root");
  engine::GameObject* child = world().CreateObject("child", &root->transform());
  engine::GameObject* grandchild = world().CreateObject("grandchild", &child->transform());
  // An inactive child with a grandchild below it shows that the walk neither skips inactive
  // objects nor stops at them.
  child->SetActive(false);
  const int hand = engine::Layers::NameToLayer("InPlayerHand");
  Utilities::ChangeLayersRecursively(root->transform(), "InPlayerHand");
  for (auto* o : {root, child, grandchild}) EXPECT_EQ(o->layer, hand) << o->name;

  std::vector<std::string> warnings;
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  // An unknown layer name must leave the tree as it was and warn once for the whole call, not once
  // per object.
  Utilities::ChangeLayersRecursively(root->transform(), "NoSuchLayer");
  engine::Log::SetSink(std::move(previous));
  for (auto* o : {root, child, grandchild}) EXPECT_EQ(o->layer, hand) << o->name;
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("NoSuchLayer"), std::string::npos);
}

TEST_F(UtilitiesHelpers, UpdateLocationSetsTheLocalPoseUnderTheNewParent) {
  engine::GameObject* parent = world().CreateObject("parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  // The parent is moved, turned and scaled so that world and local values differ; the item would
  // miss the expected numbers if its pose were set in world space.
  parent->transform().SetLocalEulerAngles({0, 45, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  engine::GameObject* item = world().CreateObject("item");
  item->transform().SetLocalPosition({-4, 1, 3});
  Utilities::UpdateLocation(item->transform(), &parent->transform(), {0.5f, 0.5f, 0.5f}, {0, 1, 0},
                            {0, 90, 0});
  EXPECT_EQ(item->transform().parent(), &parent->transform());
  EXPECT_EQ(item->transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(item->transform().localPosition(), (Vec3{0, 1, 0}));
  EXPECT_NEAR(Quat::Angle(item->transform().localRotation(), Quat::Euler(0, 90, 0)), 0.0f, 1e-3f);
}

TEST_F(UtilitiesHelpers, TheFavourTestPassesForOneTwoThreeAndFiveOfSix) {
  engine::Random::Seed(42);
  std::vector<int> draws;
  for (int i = 0; i < 600; ++i) draws.push_back(engine::Random::Range(0, 6));
  ASSERT_EQ(std::set<int>(draws.begin(), draws.end()), (std::set<int>{0, 1, 2, 3, 4, 5}));
  // The same seed replays the same numbers, so draws[i] foretells the i-th favour test. This works
  // only while RandomnessIsInFavor() takes exactly one draw from the same range per call.
  engine::Random::Seed(42);
  for (int draw : draws) {
    const bool favoured = draw == 1 || draw == 2 || draw == 3 || draw == 5;
    ASSERT_EQ(Utilities::RandomnessIsInFavor(), favoured) << draw;
  }
}

}  // namespace
