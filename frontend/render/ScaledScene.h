#pragma once
// The 3D scene drawn at a share of the screen's size: into a colour and depth target of its own,
// then stretched over the screen (bilinear) before the interface is drawn on top at full size.
#include "frontend/platform/Gl.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/GlProgram.h"

namespace frontend {

class ScaledScene {
 public:
  ScaledScene();
  ~ScaledScene();
  ScaledScene(const ScaledScene&) = delete;
  ScaledScene& operator=(const ScaledScene&) = delete;
  bool ready() const { return bool(present_); }

  // Binds a target of the given size for the scene and answers its framebuffer; 0 (the screen,
  // bound) when the target cannot be made on this context, so the scene is drawn at full size.
  GLuint Begin(int width, int height);
  // Stretches the scene over the bound screen of the given size.
  void Present(int width, int height, FrameStats& stats);
  // Frees the target while the scene is drawn at full size.
  void Release();

 private:
  bool Resize(int width, int height);

  GlProgram present_;
  GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0, emptyVao_ = 0;
  int width_ = 0, height_ = 0;
  bool failed_ = false;  // reported once
};

}  // namespace frontend
