#pragma once
// Places the active children of its object one after another: in a column from the top, in a
// row from the left, or in a grid of equal cells filled row by row from the top left. With
// fitContent the object grows (downwards for a column or grid, rightwards for a row) to hold
// them, as the content of a scroll list needs. Children without a RectTransform are left alone.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class LayoutGroup : public Component {
 public:
  enum class Axis { Vertical, Horizontal, Grid };
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  explicit LayoutGroup(Axis axis_ = Axis::Vertical) : axis(axis_) {}

  Axis axis;
  float spacing = 0;
  Padding padding;
  bool stretchChildren = true;  // a column's children span its width, a row's its height
  Vec2 cellSize{100, 100};      // grid cells
  int columns = 0;              // grid: 0 fits as many columns as the width allows
  bool fitContent = false;

  void OnEnable() override;
  void OnDisable() override;
};

// Clips what lies below its object to the object's rectangle, for drawing and for presses.
class RectMask : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
