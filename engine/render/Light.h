#pragma once
// A light. The sun is directional: it shines along its object's forward direction, the only
// light with a shadow map. Point lights (ceiling lamps, signs) shine from their object's
// position and fade smoothly to nothing at their range; they cast no shadows.
#include "engine/core/GameObject.h"
#include "engine/render/RenderScene.h"

namespace engine {

class Light : public Component {
 public:
  enum class Type { Directional, Point };

  Type type = Type::Directional;
  Color color = Color::Hex(0xFFF2DC);
  float intensity = 1;
  float range = 8;  // metres; point lights only
  bool shadows = true;

  void OnEnable() override;
  void OnDisable() override;

  Vec3 direction() const;
  // The first enabled directional light of the running World (or of a scene), or null.
  static Light* sun();
  static Light* SunOf(const RenderScene& scene);

 private:
  friend class RenderList<Light>;
  size_t renderSlot_ = static_cast<size_t>(-1);
};

}  // namespace engine
