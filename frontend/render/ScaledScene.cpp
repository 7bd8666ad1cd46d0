/*
 * Holds a colour and depth target for a scene drawn below the screen's size, and stretches it over
 * the screen. Begin makes the target or reuses it, the caller draws into that framebuffer, and
 * Present copies the colour with one triangle. A single failure switches scaled drawing off for
 * the rest of the object's life.
 */
#include "frontend/render/ScaledScene.h"

#include "engine/core/Log.h"
#include "frontend/render/GlTexture.h"
#include "frontend/render/Shaders.h"

namespace frontend {

ScaledScene::ScaledScene()
    : present_(GlProgram::Build("present", shaders::kFullscreenVertex, shaders::kPresentFragment)) {
  glGenVertexArrays(1, &emptyVao_);
  if (!present_) return;
  present_.Use();
  glUniform1i(present_.Uniform("uScene"), 0);
}

ScaledScene::~ScaledScene() {
  Release();
  glDeleteVertexArrays(1, &emptyVao_);
}

void ScaledScene::Release() {
  // Without a target there is nothing to free, so this can run on every full-size frame.
  if (!framebuffer_) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
  width_ = height_ = 0;
}

bool ScaledScene::Resize(int width, int height) {
  // Storage is made again only when the size changes, not on each frame.
  if (framebuffer_ && width == width_ && height == height_) return true;
  Release();
  glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Neither filter uses mipmaps, as the texture has just one level.
  SetClampedSampling(GL_LINEAR, GL_LINEAR);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    width_ = width, height_ = height;
    return true;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Release();
  return false;
}

GLuint ScaledScene::Begin(int width, int height) {
  // After a failure this test stops before Resize, so the target is not tried again and the
  // warning appears once.
  if (failed_ || !ready() || !Resize(width, height)) {
    if (!failed_)
      engine::Log::Warning("the scene cannot be drawn at a lower render scale here: it is drawn at full size");
    failed_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return 0;
  }
  return framebuffer_;
}

void ScaledScene::Present(int width, int height, FrameStats& stats) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // The copy must cover every pixel whatever the depth buffer holds, and leave that buffer
  // untouched. Depth writes, depth testing and culling are turned on again afterwards; blending
  // stays off.
  glDepthMask(GL_FALSE);
  present_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
}

}  // namespace frontend
