#pragma once
// The sun: a directional light shining along its object's forward direction.
#include "engine/core/GameObject.h"
#include "engine/render/RenderScene.h"

namespace engine {

class Light : public Component {
 public:
  Color color = Color::Hex(0xFFF2DC);
  float intensity = 1;
  bool shadows = true;

  void OnEnable() override;
  void OnDisable() override;

  Vec3 direction() const;
  // The first enabled light of the running World, or null.
  static Light* sun();

 private:
  friend class RenderList<Light>;
  size_t renderSlot_ = static_cast<size_t>(-1);
};

}  // namespace engine
