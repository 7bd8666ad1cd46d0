// A world may take longer physics steps (long headless runs); game time is unchanged by it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

class FixedCounter : public engine::Component {
 public:
  int steps = 0;
  float lastDelta = 0;
  void FixedUpdate() override {
    ++steps;
    lastDelta = engine::Time::deltaTime();
  }
};

TEST(FixedStep, ALongerStepRunsFewerStepsOfThatLength) {
  engine::World world;
  auto* counter = world.CreateObject("Counter")->AddComponent<FixedCounter>();
  world.Step(0.1f);  // the counter starts
  counter->steps = 0;
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), engine::FrameClock::kFixedDeltaTime);

  world.SetFixedDeltaTime(0.1f);
  world.SetFixedDeltaTime(0);  // ignored
  for (int i = 0; i < 10; ++i) world.Step(0.3f);
  EXPECT_EQ(counter->steps, 30);
  EXPECT_FLOAT_EQ(counter->lastDelta, 0.1f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.1f);
  EXPECT_NEAR(engine::Time::time(), 3.1f, 1e-4f);
}

}  // namespace
