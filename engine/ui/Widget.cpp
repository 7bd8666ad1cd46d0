/*
 * Ties a widget to its RectTransform: switching it on or off marks the layout dirty, a press
 * changes scale and tint, and screen pixels are converted into the rectangle's own units.
 */
#include "engine/ui/Widget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Widget::Awake() { RectOf(gameObject()); }
void Widget::OnEnable() { gameObject().world().System<UiSystem>().layout().MarkDirty(); }

void Widget::OnDisable() {
  UiSystem& ui = gameObject().world().System<UiSystem>();
  ui.layout().MarkDirty();
  ui.ReleaseWidget(*this);
}

void Widget::ShowPressed(bool pressed, Graphic* graphic) {
  RectOf(gameObject()).pressScale = pressed ? kPressedScale : 1;
  if (graphic) graphic->tint = pressed ? kPressedTint : Color::White();
}

Vec2 Widget::ScreenToLocal(Vec2 pixels) const {
  const RectTransform& rect = RectOf(gameObject());
  const UiRect& r = rect.screenRect();
  const Vec2 ppu = rect.pixelsPerUnit();
  const float pivotX = r.x + r.width * rect.pivot.x;
  const float pivotY = r.y + r.height * rect.pivot.y;
  // An axis with zero pixels per unit gives 0 instead of a division by zero. At 2 pixels per unit,
  // a pivot at 100 and a point at 150 give 25.
  return {ppu.x != 0 ? (pixels.x - pivotX) / ppu.x : 0, ppu.y != 0 ? (pixels.y - pivotY) / ppu.y : 0};
}

}  // namespace engine
