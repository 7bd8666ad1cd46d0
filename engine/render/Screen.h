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

  // The share of the screen's size the 3D scene is drawn at (kMinRenderScale to 1), so a weak
  // phone draws fewer pixels; the interface is always drawn at the full size.
  static constexpr float kMinRenderScale = 0.5f;
  static float renderScale();
  static void SetRenderScale(float scale);  // clamped into range
};

}  // namespace engine
