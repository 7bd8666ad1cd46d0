#pragma once
// Draws the World with the current GL context: for each enabled camera (by depth), the sun's
// shadow map, lit instanced meshes, the sky, world text and highlight outlines, at the screen's
// render scale; then the UI at full size.

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "frontend/platform/Gl.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/GlProgram.h"
#include "frontend/render/GpuCache.h"
#include "frontend/render/OutlinePass.h"
#include "frontend/render/PointLights.h"
#include "frontend/render/ScaledScene.h"
#include "frontend/render/ShadowMap.h"
#include "frontend/render/UiPass.h"
#include "frontend/render/ViewMath.h"
#include "frontend/render/WorldTextPass.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace frontend {

class FontStack;

struct RendererOptions {
  bool shadows = true;
  int shadowMapSize = 2048;
  float shadowDistance = 30;  // metres of the main camera's view that receive shadows
};

class Renderer {
 public:
  // Null (with a logged reason) when the shaders cannot be built on this context.
  static std::unique_ptr<Renderer> Create(FontStack& fonts, const RendererOptions& options = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws into the default framebuffer of the given size.
  void Render(engine::World& world, int width, int height);
  const FrameStats& stats() const { return stats_; }

 private:
  Renderer(FontStack& fonts, const RendererOptions& options);
  bool ready() const;
  void DrawShadowMap(const engine::RenderScene& scene, const engine::Camera& camera, const engine::Light& sun,
                     float aspect);
  void DrawCamera(const engine::RenderScene& scene, const engine::Camera& camera, int width, int height,
                  float aspect, GLuint target, bool firstCamera);
  void DrawSky(const engine::RenderSettings& settings, const engine::Mat4& viewProjection);

  // Uniform locations, looked up once.
  struct LitUniforms {
    GLint viewProjection, shadowMatrix, shadowNormalOffset, shadowStrength, shadowTexel, sunDirection,
        sunColor, ambientSky, ambientGround, exposure, cameraPosition;
  };
  struct SkyUniforms {
    GLint inverseViewProjection, zenith, horizon, ground;
  };

  RendererOptions options_;
  GlProgram lit_, depth_, sky_;
  LitUniforms litUniforms_;
  SkyUniforms skyUniforms_;
  GLint depthViewProjection_;
  PointLights pointLights_;
  MeshCache meshes_;
  TextureCache textures_;
  std::unique_ptr<ShadowMap> shadowMap_;
  OutlinePass outlines_;
  GlyphTexture glyphs_;
  WorldTextPass texts_;
  UiPass ui_;
  ScaledScene scaled_;
  GLuint instanceBuffer_ = 0, emptyVao_ = 0;
  DrawList drawList_;
  std::vector<engine::Camera*> cameras_;
  bool shadowsThisFrame_ = false;
  FrameStats stats_;
  std::uint64_t frame_ = 0;
  std::uint64_t uiMetricsRevision_ = 0;  // of the UI whose text metrics this renderer set
};

}  // namespace frontend
