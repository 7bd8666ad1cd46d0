/*
 * Follows two waypoint indicators, one marking the object it sits on and one a separate target,
 * through moving, hiding and destruction. The UI system lists them only while they are shown, and
 * the position they give is the target's raised by 1, or their own object's when no target is
 * left.
 */
#include <gtest/gtest.h>

#include "engine/ui/WaypointIndicator.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vec3;
using testing_support::UiFixture;

TEST_F(UiFixture, WaypointsAreListedWhileShown) {
  engine::GameObject* counter = engine::NewObject("Counter");
  counter->transform().SetPosition({4, 0, 2});
  auto* marker = counter->AddComponent<engine::WaypointIndicator>();
  engine::GameObject* laptop = engine::NewObject("Laptop");
  laptop->transform().SetPosition({-1, 1, 0});
  engine::GameObject* hud = engine::NewObject("Hud");
  hud->transform().SetPosition({10, 0, 0});
  auto* pointer = hud->AddComponent<engine::WaypointIndicator>();
  pointer->target = laptop;
  pointer->counterText = "3";

  EXPECT_EQ(ui().waypoints().items().size(), 2u);
  EXPECT_EQ(marker->targetPosition(), (Vec3{4, 1, 2}));  // its own object, raised by the offset
  EXPECT_EQ(pointer->targetPosition(), (Vec3{-1, 2, 0}));

  marker->SetShown(false);
  ASSERT_EQ(ui().waypoints().items().size(), 1u);
  EXPECT_EQ(ui().waypoints().items()[0], pointer);
  // No frame passes between this move and the check, so the position has to be read from the
  // target on the call.
  laptop->transform().SetPosition({0, 0, 0});
  EXPECT_EQ(pointer->targetPosition(), (Vec3{0, 1, 0}));
  engine::Destroy(laptop);  // a lost target falls back to the marker's own object
  StepFrames(1);
  EXPECT_EQ(pointer->targetPosition(), (Vec3{10, 1, 0}));
  engine::Destroy(&pointer->gameObject());
  StepFrames(1);
  EXPECT_TRUE(ui().waypoints().items().empty());
}

}  // namespace
