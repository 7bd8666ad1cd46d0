/*
 * Wraps the engine driver's actions under the same names, turning a false result into a test
 * failure that carries the path or control name. These failures are not fatal: the test runs on
 * after a missed action, so later failures may only follow from the first one reported.
 */
#pragma once
// The engine's UI driver for tests: an action on something missing or off screen also fails
// the test, naming it.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"

namespace testing_support {

class UiDriver : public engine::UiDriver {
 public:
  using engine::UiDriver::UiDriver;

  engine::Vec2 CenterOf(std::string_view path) {
    // Gives the caller a defined point even if the lookup fails without writing one.
    engine::Vec2 centre{-1, -1};
    if (!engine::UiDriver::CenterOf(path, centre)) ADD_FAILURE() << "\"" << path << "\" is not on screen";
    return centre;
  }
  // Finds the centre first and taps there. On a miss nothing is tapped and the result is null, so
  // check it before use.
  engine::Widget* Tap(std::string_view path) {
    engine::Vec2 centre;
    if (!engine::UiDriver::CenterOf(path, centre)) {
      ADD_FAILURE() << "\"" << path << "\" is not on screen";
      return nullptr;
    }
    return TapAt(centre);
  }
  void Drag(std::string_view path, engine::Vec2 by, int steps = 5) {
    EXPECT_TRUE(engine::UiDriver::Drag(path, by, steps)) << "\"" << path << "\" is not on screen";
  }
  void Hold(std::string_view control) {
    EXPECT_TRUE(engine::UiDriver::Hold(control)) << "no live control \"" << control << "\"";
  }
  void Release(std::string_view control) {
    EXPECT_TRUE(engine::UiDriver::Release(control)) << "\"" << control << "\" is not held";
  }
  // The value comes first so that the control's name can be left to its default.
  void SetJoystick(engine::Vec2 value, std::string_view name = "Joystick") {
    EXPECT_TRUE(engine::UiDriver::SetJoystick(value, name)) << "no live control \"" << name << "\"";
  }
  void MoveTouchpad(engine::Vec2 pixels, std::string_view name = "Touchpad") {
    EXPECT_TRUE(engine::UiDriver::MoveTouchpad(pixels, name)) << "no live control \"" << name << "\"";
  }
};

}  // namespace testing_support
