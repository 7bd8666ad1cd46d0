#pragma once
// Outline around an object and everything below it (the aimed object, a carried stand). The
// outline shows while the component is enabled; `fill` tints the silhouette (clear for none).
#include "engine/core/GameObject.h"
#include "engine/render/RenderScene.h"

namespace engine {

class Highlight : public Component {
 public:
  Color color = Color::Hex(0xFFD447);
  float width = 3;  // pixels at 1080 lines, scaled with the screen height
  Color fill = Color::Clear();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderList<Highlight>;
  size_t renderSlot_ = static_cast<size_t>(-1);
};

}  // namespace engine
