#pragma once
// The rectangle of a UI object, laid out inside its parent's rectangle. Units are those of the
// canvas's reference resolution (1920x1080); the computed screen rectangles are in pixels. Both
// have their origin at the bottom left with y pointing up.
//
// The anchors are fractions of the parent's rectangle; the pivot is the point of this rectangle
// that sits at anchoredPosition from the anchors' reference point. Scale is the object's
// transform localScale (x, y), applied about the pivot and inherited by children.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class GameObject;

// An axis-aligned rectangle: (x, y) is its minimum corner.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const UiRect&) const = default;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vec2 max() const { return {x + width, y + height}; }
  UiRect Intersect(const UiRect& o) const;
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};  // size beyond what the anchors span
  Vec2 anchoredPosition{};
  // Laid out as designed in a right-to-left language too (a keypad, the joystick): it takes its
  // mirrored place in the canvas, and what lies inside it keeps its order.
  bool keepsLeftToRight = false;
  // Drawn this much smaller about its centre, children included, while presses still hit the
  // full rectangle (a pressed button sinks in without slipping from under the finger).
  float pressScale = 1;

  void OnEnable() override;
  void OnDisable() override;

  // Fills the parent, inset by the given margins (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Anchors and pivot at one point of the parent, e.g. (0, 1) for its top left corner.
  void AnchorAt(Vec2 point, Vec2 size, Vec2 position = {});
  Vec2 scale() const;
  void SetScale(Vec2 s);

  // Computed by the UI layout each frame.
  Vec2 size() const { return size_; }                       // own units
  const UiRect& canvasRect() const { return canvasRect_; }  // canvas units
  const UiRect& screenRect() const { return screenRect_; }  // pixels
  const UiRect& clipRect() const { return clipRect_; }      // pixels: what masks leave visible
  Vec2 pixelsPerUnit() const { return pixelsPerUnit_; }     // pixels per own unit, scale included
  // The root canvas this rectangle was laid out in by the latest layout, or null when the
  // latest layout did not reach it (not under an active canvas).
  Canvas* canvas() const;
  // Laid out by the latest layout with some part inside the clip rectangle.
  bool visibleOnScreen() const;
  // Laid out mirrored by the latest layout, for a right-to-left language: its left is the
  // designed right.
  bool mirrored() const { return mirrored_; }

 private:
  friend class CanvasLayout;
  Vec2 size_{};
  UiRect canvasRect_;
  UiRect screenRect_;
  UiRect clipRect_;
  Vec2 pixelsPerUnit_{1, 1};
  Handle<Canvas> canvas_;
  std::uint64_t layoutStamp_ = 0;
  bool mirrored_ = false;
};

// The object's RectTransform, added when missing.
RectTransform& RectOf(GameObject& object);
// A fresh object with a RectTransform, for building canvases in code.
GameObject* NewUiObject(std::string name, Transform* parent);

}  // namespace engine
