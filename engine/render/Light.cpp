#include "engine/render/Light.h"

namespace engine {

void Light::OnEnable() { RenderScene::Of(gameObject().world()).lights.Add(*this); }
void Light::OnDisable() { RenderScene::Of(gameObject().world()).lights.Remove(*this); }

Vec3 Light::direction() const { return transform().forward(); }

Light* Light::sun() {
  if (!World::HasCurrent()) return nullptr;
  const auto& lights = RenderScene::Of(World::Current()).lights.items();
  return lights.empty() ? nullptr : lights.front();
}

}  // namespace engine
