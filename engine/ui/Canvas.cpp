/*
 * Registers enabled canvases with their world's UI layout and works out how many screen pixels one
 * reference unit covers.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
Canvas::RightToLeftQuery rightToLeftQuery = nullptr;
}  // namespace

void Canvas::SetRightToLeftQuery(RightToLeftQuery query) { rightToLeftQuery = query; }
bool Canvas::RightToLeft() { return rightToLeftQuery && rightToLeftQuery(); }

void Canvas::Awake() { RectOf(gameObject()); }
void Canvas::OnEnable() { gameObject().world().System<UiSystem>().layout().AddCanvas(*this); }
void Canvas::OnDisable() { gameObject().world().System<UiSystem>().layout().RemoveCanvas(*this); }

float Canvas::ScaleFor(Vec2 screen) const {
  // The logarithms below need positive ratios.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float w = std::log2(screen.x / referenceResolution.x);
  const float h = std::log2(screen.y / referenceResolution.y);
  // A 960 x 1080 screen against 1920 x 1080 gives w = -1 and h = 0: matching halfway yields
  // 2^-0.5, about 0.71.
  return std::exp2(Lerp(w, h, Clamp01(matchWidthOrHeight)));
}

}  // namespace engine
