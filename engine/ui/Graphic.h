#pragma once
// Something a canvas draws: an Image or a Text. The layout copies the computed rectangles here
// so the front end reads everything it draws from the graphic itself, in draw-list order.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic : public Component {
 public:
  enum class Kind { Image, Text };

  Color color = Color::White();
  // Multiplies the colour when drawn; a Button sets it on its target for the pressed and
  // disabled looks.
  Color tint = Color::White();
  // Whether presses hit this graphic (and go to the widget it belongs to) or pass through it.
  bool raycastTarget = true;

  explicit Graphic(Kind kind) : kind_(kind) {}
  Kind kind() const { return kind_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // From the latest layout: pixels, origin at the bottom left of the screen; drawn at
  // screenRect, hit by presses over hitRect (they differ under a pressed button).
  const UiRect& screenRect() const { return screenRect_; }
  const UiRect& hitRect() const { return hitRect_; }
  const UiRect& clipRect() const { return clipRect_; }
  Vec2 pixelsPerUnit() const { return pixelsPerUnit_; }
  // The rectangle after clipping, empty when nothing of it shows.
  UiRect visibleRect() const { return screenRect_.Intersect(clipRect_); }
  // Laid out mirrored for a right-to-left language (see RectTransform::mirrored).
  bool mirrored() const { return mirrored_; }

 private:
  friend class CanvasLayout;
  Kind kind_;
  UiRect screenRect_;
  UiRect hitRect_;
  UiRect clipRect_;
  Vec2 pixelsPerUnit_{1, 1};
  bool mirrored_ = false;
};

}  // namespace engine
