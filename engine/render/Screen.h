#pragma once
// Size of the drawable area in pixels. The window sets it; headless runs keep the reference
// size of the landscape layout.
namespace engine {

struct Screen {
  static constexpr int kHeadlessWidth = 1920;
  static constexpr int kHeadlessHeight = 1080;
  static int width();
  static int height();
  static void SetSize(int width, int height);
};

}  // namespace engine
