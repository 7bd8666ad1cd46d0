#pragma once
// A horizontal slider from minValue (left) to maxValue (right). A press or drag sets the value
// under the finger. The value is always clamped to the range and, with whole numbers, rounded;
// changing the range or the rounding re-clamps it. onValueChanged is raised whenever the value
// changes, by a finger or from code (SetValueWithoutNotify excepted).
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

class Slider : public Widget {
 public:
  bool interactable = true;
  // Drawn parts: the fill spans up to the value, the handle sits at it (their anchors are set).
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  float value() const { return value_; }
  float normalizedValue() const;

  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool on);
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void SetNormalizedValue(float t);

  void Start() override;
  bool DragsAtOnce() const override { return true; }
  bool TakesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void SetFromPointer(Vec2 pixels);
  void ShowValue();
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

}  // namespace engine
