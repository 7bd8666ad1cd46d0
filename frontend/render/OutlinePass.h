#pragma once
// Outlines of highlighted objects: their silhouettes are drawn into a mask in the highlight's
// colour, then every pixel just outside a silhouette takes that colour. Silhouette fills (the
// free/blocked tint of a carried stand) are drawn over the lit surfaces.

#include <vector>

#include "engine/render/RenderScene.h"
#include "frontend/platform/Gl.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/GlProgram.h"
#include "frontend/render/GpuCache.h"

namespace engine {
class MeshRenderer;
class Transform;
}

namespace frontend {

class OutlinePass {
 public:
  OutlinePass();
  ~OutlinePass();
  OutlinePass(const OutlinePass&) = delete;
  OutlinePass& operator=(const OutlinePass&) = delete;
  bool ready() const { return bool(flat_) && bool(outline_); }

  // Draws into the bound framebuffer `target` of the given size.
  void Draw(const engine::RenderScene& scene, unsigned cullingMask, const engine::Mat4& viewProjection,
            int width, int height, GLuint target, MeshCache& meshes, GLuint instanceBuffer,
            FrameStats& stats);

 private:
  void Collect(const engine::Highlight& highlight, MeshCache& meshes, const engine::Mat4& viewProjection);
  void Add(const engine::Highlight& highlight, const engine::MeshRenderer& renderer, MeshCache& meshes,
           const engine::Mat4& viewProjection);
  void ResizeMask(int width, int height);

  GlProgram flat_, outline_;
  GLint flatViewProjection_, outlineTexel_, outlineRadius_;
  GLuint maskFramebuffer_ = 0, maskTexture_ = 0, emptyVao_ = 0;
  int maskWidth_ = 0, maskHeight_ = 0;
  DrawList masks_, fills_;
  std::vector<const engine::Transform*> stack_;
  float radius_ = 0;
  // Screen rectangle (clip space) the outlines can touch.
  float minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
};

}  // namespace frontend
