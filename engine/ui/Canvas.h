#pragma once
// The root of a screen-space UI: its rectangle is the whole screen, measured in units of the
// reference resolution scaled to the screen. The scale blends (logarithmically, so 4:3 and
// 21:9 screens are treated alike) between matching the screen's width and its height;
// matching the height keeps a landscape layout's vertical spacing on every aspect ratio.
//
// Canvases draw in ascending sortingOrder; equal orders draw in hierarchy order (a canvas
// switched on later draws above one in another hierarchy). A Canvas below another Canvas fills
// the rectangle of its parent and is sorted with the outer canvas, in hierarchy order.
//
// While the player reads right to left every canvas is laid out mirrored: each rectangle takes
// the mirror place of its designed one, left and right alignments trade places, sliders and
// horizontal fills run from the right; a rectangle that keepsLeftToRight moves whole.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 1;  // 0 matches the width, 1 the height
  int sortingOrder = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Screen pixels per reference unit for a screen of the given size.
  float ScaleFor(Vec2 screenPixels) const;
  // The scale of the latest layout.
  float scaleFactor() const { return scaleFactor_; }
  // The canvas's size in reference units at the latest layout.
  Vec2 size() const { return size_; }

  // Asked at every layout whether the player reads right to left; none: left to right.
  using RightToLeftQuery = bool (*)();
  static void SetRightToLeftQuery(RightToLeftQuery query);
  static bool RightToLeft();

 private:
  friend class CanvasLayout;
  float scaleFactor_ = 1;
  Vec2 size_{1920, 1080};
  std::uint64_t enableSequence_ = 0;
};

}  // namespace engine
