#pragma once
// A coloured rectangle, optionally showing a picture, optionally filled only in part (bars,
// rings that fill while a press is held).
#include <memory>

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::shared_ptr<const Picture> sprite;  // null for a plain colour
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // A plain colour's corners, rounded by this radius in reference units (1080 high); half the
  // shorter side or more makes a pill or a circle. A shadow lays it softly over what is behind.
  float cornerRadius = 0;
  bool shadow = false;

  Image() : Graphic(Kind::Image) {}

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
