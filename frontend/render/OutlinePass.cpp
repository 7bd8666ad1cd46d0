/*
 * Draws fills and outlines for the highlighted objects of a scene. For each highlight that passes
 * the culling mask, Collect walks its transform tree and Add queues the meshes into masks_ and,
 * for a visible fill, fills_, while growing a clip-space rectangle around them. Draw then blends
 * the fills into the target, draws the masks into an offscreen texture and runs a scissored
 * full-screen pass that reads it. The fills come before any framebuffer change, so the target and
 * its viewport must be bound on entry. The lists, rectangle and radius are reset per call, while
 * the mask texture is kept until the size changes.
 */
#include "frontend/render/OutlinePass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "frontend/render/GlTexture.h"
#include "frontend/render/Shaders.h"

namespace frontend {

using engine::Mat4;
using engine::Vec3;

// Members initialise in declaration order, so the programs must stay declared ahead of the uniform
// locations looked up in them.
OutlinePass::OutlinePass()
    : flat_(GlProgram::Build("flat", std::string(shaders::kInstanceInputs) + shaders::kFlatVertex,
                             shaders::kFlatFragment)),
      outline_(GlProgram::Build("outline", shaders::kFullscreenVertex, shaders::kOutlineFragment)),
      flatViewProjection_(flat_.Uniform("uViewProjection")),
      outlineTexel_(outline_.Uniform("uTexel")),
      outlineRadius_(outline_.Uniform("uRadius")) {
  if (outline_) {
    outline_.Use();
  }
  // Has no attributes set up: the full-screen triangle uses no vertex buffer, but core profile GL
  // still wants a VAO bound.
  glGenVertexArrays(1, &emptyVao_);
  glGenFramebuffers(1, &maskFramebuffer_);
  glGenTextures(1, &maskTexture_);
}

OutlinePass::~OutlinePass() {
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteFramebuffers(1, &maskFramebuffer_);
  glDeleteTextures(1, &maskTexture_);
}

void OutlinePass::ResizeMask(int width, int height) {
  // The storage and the attachment survive between frames, so an unchanged size needs no work.
  // Draw binds the framebuffer itself, as this return skips the binding below.
  if (width == maskWidth_ && height == maskHeight_) return;
  maskWidth_ = width;
  maskHeight_ = height;
  glBindTexture(GL_TEXTURE_2D, maskTexture_);
  // The contents are undefined after this; Draw clears them before use.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // There are no mipmaps, so the filter must not ask for them, and nearest sampling returns mask
  // colours unmixed.
  SetClampedSampling(GL_NEAREST, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, maskFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, maskTexture_, 0);
}

// Depth first with an explicit stack, a member so that its storage is reused between highlights.
void OutlinePass::Collect(const engine::Highlight& highlight, MeshCache& meshes, const Mat4& viewProjection) {
  stack_.clear();
  stack_.push_back(&highlight.transform());
  while (!stack_.empty()) {
    const engine::Transform* t = stack_.back();
    stack_.pop_back();
    const engine::GameObject& go = t->gameObject();
    // Skips the children as well, so an inactive object hides its whole subtree.
    if (!go.activeInHierarchy()) continue;
    for (int i = 0; i < t->childCount(); ++i) stack_.push_back(t->GetChild(i));
    for (const auto& component : go.components()) {  // a body's parts share an object
      const auto* r = dynamic_cast<const engine::MeshRenderer*>(component.get());
      if (r && r->isActiveAndEnabled() && r->mesh) Add(highlight, *r, meshes, viewProjection);
    }
  }
}

void OutlinePass::Add(const engine::Highlight& highlight, const engine::MeshRenderer& r, MeshCache& meshes,
                      const Mat4& viewProjection) {
  const GpuMesh* gpu = meshes.Get(r.mesh);
  // A mesh without a GPU copy adds neither a mask nor any area to the rectangle.
  if (!gpu) return;
  const Mat4& model = r.transform().localToWorld();
  masks_.Add(*gpu, 0, false, model, highlight.color, engine::Color::Black());
  if (highlight.fill.a > 0) fills_.Add(*gpu, 0, true, model, highlight.fill, engine::Color::Black());
  // Grow the screen rectangle by the box's corners (clamped to the screen: a corner behind the
  // camera makes the whole screen fair game).
  const engine::Bounds& b = r.worldBounds();
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 p{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                 corner & 4 ? b.max.z : b.min.z};
    const float* m = viewProjection.m;
    // The clip-space w of the corner, from a column-major matrix. It has to be checked before the
    // divisions below, which would mirror a corner behind the camera.
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    if (w <= 1e-4f) {
      minX_ = minY_ = -1, maxX_ = maxY_ = 1;
      continue;
    }
    const float x = (m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]) / w;
    const float y = (m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]) / w;
    minX_ = std::min(minX_, x), maxX_ = std::max(maxX_, x);
    minY_ = std::min(minY_, y), maxY_ = std::max(maxY_, y);
  }
}

void OutlinePass::Draw(const engine::RenderScene& scene, unsigned cullingMask, const Mat4& viewProjection,
                       int width, int height, GLuint target, MeshCache& meshes, GLuint instanceBuffer,
                       FrameStats& stats) {
  if (scene.highlights.items().empty() || !ready()) return;
  masks_.Clear();
  fills_.Clear();
  // Inverted and outside the -1..1 screen range, so nothing is covered until a corner is added.
  minX_ = minY_ = 2, maxX_ = maxY_ = -2;
  radius_ = 0;
  for (const engine::Highlight* h : scene.highlights.items()) {
    if (!(cullingMask & engine::LayerMask::Of(h->gameObject().layer))) continue;
    Collect(*h, meshes, viewProjection);
    // Widths are in pixels of a 1080-line screen: 3 becomes 6 at a height of 2160. The widest
    // highlight sets the one radius used for the whole pass.
    radius_ = std::max(radius_, h->width * static_cast<float>(height) / 1080.0f);
  }
  // Add puts a mesh in masks_ whenever it puts one in fills_, so empty masks mean there are no
  // fills either.
  if (masks_.empty()) return;
  masks_.Finish();
  fills_.Finish();
  const auto all = [](const DrawList::Batch&) { return true; };

  flat_.Use();
  glUniformMatrix4fv(flatViewProjection_, 1, GL_FALSE, viewProjection.m);
  if (!fills_.empty()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // A fill redraws surfaces at the depth they already have, which GL_LESS would reject. The
    // polygon offset pulls it slightly toward the camera against flicker, and depth writes are off
    // so the stored depth stays as it was.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    fills_.Upload(instanceBuffer);
    fills_.Draw(instanceBuffer, stats, all);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    // Blending must be off again before the mask pass, whose colours have to land unmixed.
    glDisable(GL_BLEND);
  }

  ResizeMask(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, maskFramebuffer_);
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  // The mask has no depth attachment, so parts hidden behind other objects are masked too. With
  // culling off, back faces also count toward the silhouette.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Reuses the instance buffer, so it has to come after the fills are drawn.
  masks_.Upload(instanceBuffer);
  masks_.Draw(instanceBuffer, stats, all);

  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  // Only the pixels around the silhouettes can change: scissor the full-screen pass to them.
  const float px = 2 * (radius_ + 2) / static_cast<float>(width),
              py = 2 * (radius_ + 2) / static_cast<float>(height);
  // Maps clip -1..1 to 0..size: 0.5 on a width of 1920 gives 1440. The padding above is radius_ +
  // 2 pixels expressed in clip units, and the two spare pixels cover the truncation here.
  const auto toPixels = [](float clip, int size) {
    return static_cast<int>(
        std::clamp((clip * 0.5f + 0.5f) * static_cast<float>(size), 0.0f, static_cast<float>(size)));
  };
  const int x0 = toPixels(minX_ - px, width), x1 = toPixels(maxX_ + px, width);
  const int y0 = toPixels(minY_ - py, height), y1 = toPixels(maxY_ + py, height);
  // Empty when the highlighted objects lie wholly off screen.
  if (x1 > x0 && y1 > y0) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    outline_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, maskTexture_);
    glUniform2f(outlineTexel_, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
    glUniform1f(outlineRadius_, radius_);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glDisable(GL_SCISSOR_TEST);
  }
  // Depth testing and culling were off for both the mask and the outline; callers get them back
  // enabled.
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
}

}  // namespace frontend
