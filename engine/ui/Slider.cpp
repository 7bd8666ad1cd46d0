/*
 * Keeps a value inside a range and shows it through the anchors of the fill and the handle.
 * Fingers, setters and changes of the range all end in Set, which clamps, drops a value that did
 * not change, redraws and only then notifies, so listeners see the finished state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float Slider::Clamp(float v) const {
  // std::clamp needs low <= high, so an inverted range collapses to its minimum: min 5 and max 3
  // give 5.
  float clamped = std::clamp(v, min_, std::max(min_, max_));
  if (whole_) clamped = std::nearbyint(clamped);  // halves to even
  return clamped;
}

float Slider::normalizedValue() const { return max_ > min_ ? InverseLerp(min_, max_, value_) : 0; }

void Slider::Set(float v, bool notify) {
  const float next = Clamp(v);
  // Compared after clamping, so dragging on past an end raises no further events.
  if (next == value_) return;
  value_ = next;
  ShowValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetNormalizedValue(float t) { Set(Lerp(min_, max_, Clamp01(t)), true); }

void Slider::Start() { ShowValue(); }

void Slider::OnPointerDown(const PointerEvent& e) { SetFromPointer(e.position); }
void Slider::OnDrag(const PointerEvent& e) { SetFromPointer(e.position); }

void Slider::SetFromPointer(Vec2 pixels) {
  if (!interactable) return;
  const RectTransform& rect = RectOf(gameObject());
  const UiRect& r = rect.screenRect();
  if (r.width <= 0) return;
  const float fromLeft = (pixels.x - r.x) / r.width;
  SetNormalizedValue(rect.mirrored() ? 1 - fromLeft : fromLeft);  // right to left it fills from the right
}

void Slider::ShowValue() {
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = t;
  }
  if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

}  // namespace engine
