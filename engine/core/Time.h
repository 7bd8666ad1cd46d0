#pragma once
// Frame timing of the running World. deltaTime is game time (scaled by the game speed).
#include <cstdint>
#include <string>

namespace engine {

struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float time();
  static float unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::uint64_t frameCount();
  // How far the frame has run past the last fixed step, 0..1 (for drawing between ticks).
  static float fixedInterpolation();
};

struct Application {
  // Frames per second the window aims for; the headless runner ignores it.
  static int targetFrameRate;
  static std::string version;
};

}  // namespace engine
