#pragma once
// The sun's shadow map: a depth texture seen from the sun, fitted around the part of the main
// camera's view nearest to it and snapped to whole texels so that edges do not crawl.

#include "engine/core/Math.h"
#include "frontend/platform/Gl.h"

namespace frontend {

class ShadowMap {
 public:
  explicit ShadowMap(int size);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Fits the map to the camera's view up to `distance` for a sun along `sunRotation`.
  void Fit(engine::Vec3 cameraPosition, engine::Quat cameraRotation, float verticalFov, float aspect,
           float nearPlane, float distance, engine::Quat sunRotation);
  // The sun's view-projection (for drawing casters) and the matrix into texture space (for lookups).
  const engine::Mat4& viewProjection() const { return viewProjection_; }
  const engine::Mat4& textureMatrix() const { return textureMatrix_; }
  float texelWorldSize() const { return texelWorld_; }

  void BeginDraw();  // binds and clears the map's framebuffer
  GLuint texture() const { return depth_; }
  int size() const { return size_; }

 private:
  int size_;
  GLuint framebuffer_ = 0, depth_ = 0;
  engine::Mat4 viewProjection_, textureMatrix_;
  float texelWorld_ = 0;
};

}  // namespace frontend
