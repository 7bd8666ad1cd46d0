/*
 * Registers the renderer with its World's RenderScene while enabled and caches its world box.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::OnEnable() { RenderScene::Of(gameObject().world()).meshRenderers.Add(*this); }
void MeshRenderer::OnDisable() { RenderScene::Of(gameObject().world()).meshRenderers.Remove(*this); }

const Bounds& MeshRenderer::worldBounds() const {
  const Transform& t = transform();
  // The mesh is compared by address, so one altered in place keeps its old box.
  if (boundsVersion_ != t.version() || boundsMesh_ != mesh.get()) {
    boundsVersion_ = t.version();
    boundsMesh_ = mesh.get();
    worldBounds_ = mesh ? mesh->bounds().Transformed(t.localToWorld()) : Bounds{t.position(), t.position()};
  }
  return worldBounds_;
}

}  // namespace engine
