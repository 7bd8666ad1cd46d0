#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int screenWidth = Screen::kHeadlessWidth;
int screenHeight = Screen::kHeadlessHeight;
float sceneScale = 1;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
void Screen::SetSize(int width, int height) {
  // A minimised window reports 0 x 0; keep the last real size so projections stay finite.
  if (width <= 0 || height <= 0) return;
  screenWidth = width;
  screenHeight = height;
}

float Screen::renderScale() { return sceneScale; }
void Screen::SetRenderScale(float scale) {
  sceneScale = scale >= kMinRenderScale ? std::min(scale, 1.0f) : kMinRenderScale;  // NaN reads the least
}

}  // namespace engine
