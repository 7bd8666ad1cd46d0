#pragma once
// A scroll list: dragging inside it (past the drag threshold, so the buttons of its rows still
// get taps) or the mouse wheel moves its content, which the layout keeps within the viewport:
// content shorter than the viewport sits at its top. Put a RectMask on the viewport to clip rows.
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widget.h"

namespace engine {

class ScrollRect : public Widget {
 public:
  bool vertical = true;
  bool horizontal = false;
  float scrollSensitivity = 60;  // reference units per wheel step

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* content);
  // The visible window onto the content; this object's rectangle unless set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport);

  // 1 shows the top of the content, 0 its bottom (as of the latest layout).
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  bool TakesPress() const override { return false; }
  bool TakesDrag() const override { return true; }
  bool TakesScroll() const override { return true; }
  void OnDrag(const PointerEvent& e) override;
  void OnScroll(float amount) override;

 private:
  void MoveContent(Vec2 pixels);
  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
};

}  // namespace engine
