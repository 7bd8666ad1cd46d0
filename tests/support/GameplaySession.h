#pragma once
// A shop-sim run on the gameplay scene with a driver for its inputs, as the bot's and the night's
// tests start: set the options, then Start.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/shop-sim/SimSession.h"
#include "content/scenes/Scenes.h"
#include "engine/ui/UiDriver.h"

namespace testing_support {

struct GameplaySession {
  sim::SimOptions options;
  sim::SimSession session;
  std::unique_ptr<engine::UiDriver> driver;

  engine::World& world() { return session.world(); }

  // Opens the run and loads the gameplay scene, after `prepare` set what the scene reads as it
  // starts (a licence, say); then steps it the given seconds.
  ::testing::AssertionResult Start(float seconds, const std::function<void()>& prepare = {}) {
    std::string error;
    if (!session.Open(options, error)) return ::testing::AssertionFailure() << error;
    if (prepare) prepare();
    world().LoadScene(content::kGameplayScene);
    driver = std::make_unique<engine::UiDriver>(world(), options.frameStep);
    driver->Step(std::max(1, static_cast<int>(seconds / options.frameStep)));
    return ::testing::AssertionSuccess();
  }
};

}  // namespace testing_support
