#pragma once
// How a surface looks: a base colour (multiplied with the mesh's vertex colours and the
// picture), an optional picture and an emission added after lighting. Alpha below 1 blends.
// Cloth is shaded softly, with the fine relief of its threads up close.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {

enum class Fabric : std::uint8_t { None, Woven, Knit };

struct Material {
  Color baseColor = Color::White();
  std::shared_ptr<const Picture> picture;
  Color emission = Color::Black();
  Fabric fabric = Fabric::None;

  bool transparent() const { return baseColor.a < 0.999f; }
};

}  // namespace engine
