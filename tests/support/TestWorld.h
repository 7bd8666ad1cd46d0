#pragma once
// A fresh headless world for one test: in-memory preference store, fixed seed, fixed frame step.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace testing_support {

class TestWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  TestWorld() : previousPrefs_(engine::SetPrefs(std::make_unique<engine::MemoryPrefsStore>())) {
    engine::Random::Seed(1);
  }
  ~TestWorld() override {
    world_.reset();
    engine::SetPrefs(std::move(previousPrefs_));
  }

  engine::World& world() { return *world_; }
  void StepFrames(int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) world_->Step(dt);
  }
  // Steps until the given seconds of real time have passed.
  void StepSeconds(float seconds, float dt = kFrame) {
    StepFrames(static_cast<int>(seconds / dt + 0.5f), dt);
  }

 private:
  std::unique_ptr<engine::PrefsStore> previousPrefs_;
  std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
};

}  // namespace testing_support
