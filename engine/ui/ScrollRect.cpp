/*
 * Scrolls a content rectangle by writing its anchored position, in answer to drags, wheel steps or
 * a requested normalized position. Nothing here keeps the content inside the viewport; the layout
 * does that. Positions are read from the canvas rectangles of the latest layout, so a move shows
 * in them only after the next one.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void ScrollRect::SetContent(RectTransform* content) {
  content_.Reset(content);
  gameObject().world().System<UiSystem>().layout().MarkDirty();
}

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return &RectOf(gameObject());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  viewport_.Reset(viewport);
  gameObject().world().System<UiSystem>().layout().MarkDirty();
}

// With content 300 high, a viewport of 100 and the content's top 50 above the viewport's, range is
// 200 and the result is 1 - 50 / 200 = 0.75.
float ScrollRect::verticalNormalizedPosition() const {
  RectTransform* c = content();
  if (!c) return 1;
  const UiRect& content = c->canvasRect();
  const UiRect& view = viewport()->canvasRect();
  const float range = content.height - view.height;
  if (range <= 0) return 1;
  return 1 - Clamp01((content.y + content.height - (view.y + view.height)) / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  RectTransform* c = content();
  if (!c) return;
  const UiRect& content = c->canvasRect();
  const UiRect& view = viewport()->canvasRect();
  const float range = content.height - view.height;
  if (range <= 0) return;
  const float wantedTop = view.y + view.height + (1 - Clamp01(position)) * range;
  const float shift = wantedTop - (content.y + content.height);  // canvas units
  // Canvas units to the content's anchored units: undo the scale of the content's parents.
  const float canvasScale = c->canvas() ? c->canvas()->scaleFactor() : 1;
  // pixelsPerUnit includes the content's own scale, which does not affect its anchored units, so
  // it is divided out.
  const float parentPixels = c->pixelsPerUnit().y / (c->scale().y != 0 ? c->scale().y : 1);
  if (parentPixels != 0) c->anchoredPosition.y += shift * canvasScale / parentPixels;
}

void ScrollRect::OnDrag(const PointerEvent& e) { MoveContent(e.delta); }

void ScrollRect::OnScroll(float amount) {
  RectTransform* c = content();
  if (!c || !c->canvas()) return;
  // A wheel step up shows what lies above: the content moves down.
  MoveContent({0, -amount * scrollSensitivity * c->canvas()->scaleFactor()});
}

void ScrollRect::MoveContent(Vec2 pixels) {
  RectTransform* c = content();
  if (!c) return;
  const Vec2 s = c->scale();
  const Vec2 ppu = c->pixelsPerUnit();
  // A zero scale gives 0, which skips that axis below instead of dividing by zero.
  const float px = s.x != 0 ? ppu.x / s.x : 0, py = s.y != 0 ? ppu.y / s.y : 0;
  if (horizontal && px != 0) c->anchoredPosition.x += pixels.x / px;
  if (vertical && py != 0) c->anchoredPosition.y += pixels.y / py;
}

}  // namespace engine
