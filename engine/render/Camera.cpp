/*
 * Keeps enabled cameras listed in their world's render scene and converts between screen pixels
 * and world space. Both conversions use the same perspective: pixels map to -1 to 1 across the
 * screen, then scale by the tangent of half the vertical field of view. The main camera is picked
 * from the list that enabling and disabling maintain.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace engine {

void Camera::OnEnable() { RenderScene::Of(gameObject().world()).cameras.Add(*this); }
void Camera::OnDisable() { RenderScene::Of(gameObject().world()).cameras.Remove(*this); }

Camera* Camera::main() {
  if (!World::HasCurrent()) return nullptr;
  const auto& cameras = RenderScene::Of(World::Current()).cameras.items();
  for (Camera* c : cameras)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

float Camera::aspect() const {
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
  const float tanHalf = std::tan(fieldOfView * 0.5f * kDeg2Rad);
  const float nx = 2 * screenPoint.x / static_cast<float>(Screen::width()) - 1;
  const float ny = 2 * screenPoint.y / static_cast<float>(Screen::height()) - 1;
  // With z at 1, scaling by nearClipPlane starts the ray exactly on the near plane, for off-centre
  // pixels too.
  const Vec3 local{nx * tanHalf * aspect(), ny * tanHalf, 1};
  const Transform& t = transform();
  const Quat rotation = t.rotation();
  return {t.position() + rotation * (local * nearClipPlane), (rotation * local).Normalized()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
  const Transform& t = transform();
  const Vec3 local = t.rotation().Conjugate() * (worldPoint - t.position());
  const float tanHalf = std::tan(fieldOfView * 0.5f * kDeg2Rad);
  // Keeps a point level with the camera from dividing by zero. The returned z stays the true one,
  // and its sign matters: points behind the camera come out mirrored.
  const float z = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
  const float nx = local.x / (z * tanHalf * aspect());
  const float ny = local.y / (z * tanHalf);
  return {(nx + 1) * 0.5f * static_cast<float>(Screen::width()),
          (ny + 1) * 0.5f * static_cast<float>(Screen::height()), local.z};
}

}  // namespace engine
