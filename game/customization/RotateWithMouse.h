#pragma once
// Spins the preview bag about its own vertical axis while a finger (or the mouse) drags across
// the touch area around it; a drag that is not over the area leaves it still.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace game {

class RotateWithMouse : public engine::Component {
 public:
  // Pointer pixels per unit of horizontal pointer movement ("Mouse X").
  static constexpr float kPixelsPerUnit = 10;
  static constexpr float kReach = 5;  // metres the area is looked for along the pointer's ray

  engine::Handle<engine::Camera> cam;  // the main camera when not set
  engine::Handle<engine::Collider> rotationAreaCollider;
  float rotationSpeed = 500;

  void OnDisable() override { tracking_ = false; }
  void Update() override;

 private:
  bool OverTheArea(engine::Vec2 pointer) const;
  bool tracking_ = false;
  engine::Vec2 last_{};
};

}  // namespace game
