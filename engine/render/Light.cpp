/*
 * Registers lights with their World's RenderScene and finds the sun among them.
 */
#include "engine/render/Light.h"

namespace engine {

void Light::OnEnable() { RenderScene::Of(gameObject().world()).lights.Add(*this); }
void Light::OnDisable() { RenderScene::Of(gameObject().world()).lights.Remove(*this); }

Vec3 Light::direction() const { return transform().forward(); }

Light* Light::sun() { return World::HasCurrent() ? SunOf(RenderScene::Of(World::Current())) : nullptr; }

Light* Light::SunOf(const RenderScene& scene) {
  // Removal moves the last light into the freed slot, so with several directional lights the one
  // found can change.
  for (Light* light : scene.lights.items())
    if (light->type == Type::Directional) return light;
  return nullptr;
}

}  // namespace engine
