#pragma once
// A perspective view of the scene. Screen points are pixels with the origin at the bottom-left
// corner of the screen, as touch positions are reported to the game.
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderScene.h"

namespace engine {

class Camera : public Component {
 public:
  enum class ClearFlags { Skybox, SolidColor, DepthOnly };

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.1f;
  float farClipPlane = 500;
  ClearFlags clearFlags = ClearFlags::Skybox;
  Color backgroundColor = Color::Hex(0x314D79);
  unsigned cullingMask = LayerMask::kAll;
  float depth = 0;  // cameras draw in increasing depth; later ones over earlier ones

  void OnEnable() override;
  void OnDisable() override;

  // The enabled camera tagged "MainCamera" (else the first enabled camera), or null.
  static Camera* main();

  float aspect() const;
  Ray ScreenPointToRay(Vec2 screenPoint) const;
  // Pixels (x, y) and the distance in front of the camera (z; negative behind it).
  Vec3 WorldToScreenPoint(Vec3 worldPoint) const;

 private:
  friend class RenderList<Camera>;
  size_t renderSlot_ = static_cast<size_t>(-1);
};

}  // namespace engine
