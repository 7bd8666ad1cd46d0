#include "engine/render/Screen.h"

namespace engine {

namespace {
int screenWidth = Screen::kHeadlessWidth;
int screenHeight = Screen::kHeadlessHeight;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
void Screen::SetSize(int width, int height) {
  // A minimised window reports 0 x 0; keep the last real size so projections stay finite.
  if (width <= 0 || height <= 0) return;
  screenWidth = width;
  screenHeight = height;
}

}  // namespace engine
