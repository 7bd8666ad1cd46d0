/*
 * Builds and edits UI rectangles and answers whether the latest layout reached them. Edits here
 * change only anchors, offsets, pivot and scale; the canvas and visibility queries read what the
 * layout computed, and the layout stamp tells fresh results from stale ones.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiRect UiRect::Intersect(const UiRect& o) const {
  const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
  // Rectangles that merely touch count as disjoint and give zero size, never a negative one.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::OnEnable() { gameObject().world().System<UiSystem>().layout().MarkDirty(); }
void RectTransform::OnDisable() { gameObject().world().System<UiSystem>().layout().MarkDirty(); }

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {-(left + right), -(bottom + top)};
  // With margins 10 left and 30 right at pivot 0.5, sizeDelta.x is -40 and the position -10; in a
  // parent 100 wide that spans 10 to 70.
  anchoredPosition = {left - (left + right) * pivot.x, bottom - (bottom + top) * pivot.y};
}

void RectTransform::AnchorAt(Vec2 point, Vec2 size, Vec2 position) {
  anchorMin = anchorMax = pivot = point;
  sizeDelta = size;
  anchoredPosition = position;
}

Vec2 RectTransform::scale() const {
  Vec3 s = transform().localScale();
  return {s.x, s.y};
}

void RectTransform::SetScale(Vec2 s) { transform().SetLocalScale({s.x, s.y, transform().localScale().z}); }

Canvas* RectTransform::canvas() const {
  // A rectangle the latest layout skipped keeps an older stamp, so its old canvas is not reported.
  return layoutStamp_ == gameObject().world().System<UiSystem>().layoutStamp() ? canvas_.get() : nullptr;
}

bool RectTransform::visibleOnScreen() const {
  if (!canvas()) return false;
  UiRect visible = screenRect_.Intersect(clipRect_);
  return visible.width > 0 && visible.height > 0;
}

RectTransform& RectOf(GameObject& object) {
  if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
  return *object.AddComponent<RectTransform>();
}

GameObject* NewUiObject(std::string name, Transform* parent) {
  GameObject* object = NewObject(std::move(name), parent);
  object->AddComponent<RectTransform>();
  return object;
}

}  // namespace engine
