/*
 * Draws one frame of a World: poses and text metrics first, then the sun's shadow map, the cameras
 * in depth order and the interface on top. Render works out the target and its size, and
 * DrawCamera fills it in a fixed order that the depth buffer and blending rely on. The shadow pass
 * and every camera refill the same draw list and instance buffer, so each finishes its drawing
 * before the next one starts. GL state carries over from pass to pass, so depth writes, blending
 * and the depth function are put back after a pass changes them.
 */
#include "frontend/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "frontend/render/Shaders.h"
#include "frontend/render/ViewMath.h"

namespace frontend {

using engine::Color;
using engine::Mat4;
using engine::Vec3;

namespace {

// The caches are swept on frames 600, 1200 and so on, about every ten seconds at 60 frames a
// second.
constexpr std::uint64_t kSweepEveryFrames = 600;
// GL does not let samplers of different types in one program share a unit, so the albedo, shadow
// map and light grid each have their own.
constexpr GLint kShadowMapUnit = 1;  // the albedo is on unit 0
constexpr GLint kLightGridUnit = 2;

// Alpha is left alone, as only the brightness changes.
Color Scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }

// The define has to precede the body, which sizes its uniform arrays with it. Building it from the
// C++ constant keeps both sides at the same count.
std::string LitFragment() {
  return "#define MAX_POINT_LIGHTS " + std::to_string(shaders::kMaxPointLights) + "\n" +
         shaders::kLitFragment;
}

// Vectors stand on the right of the matrices, so the view applies first and the projection second.
Mat4 CameraViewProjection(const engine::Camera& camera, float aspect) {
  const engine::Transform& t = camera.transform();
  return Perspective(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane) *
         ViewMatrix(t.position(), t.rotation());
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(FontStack& fonts, const RendererOptions& options) {
  // The constructor is private, which rules out make_unique here.
  std::unique_ptr<Renderer> renderer(new Renderer(fonts, options));
  if (!renderer->ready()) {
    engine::Log::Error("the renderer's shaders could not be built on {}",
                       reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return nullptr;
  }
  return renderer;
}

// Members are built in the order the header declares them, not the order listed here: the programs
// must stay ahead of the uniform lookups, and the glyph and picture textures ahead of the passes
// that take them. The uniform lists are filled by position, so they must follow the field order of
// their structs.
Renderer::Renderer(FontStack& fonts, const RendererOptions& options)
    : options_(options),
      lit_(GlProgram::Build("lit", std::string(shaders::kInstanceInputs) + shaders::kLitVertex,
                            LitFragment())),
      depth_(GlProgram::Build("depth", std::string(shaders::kInstanceInputs) + shaders::kDepthVertex,
                              shaders::kDepthFragment)),
      sky_(GlProgram::Build("sky", shaders::kFullscreenVertex, shaders::kSkyFragment)),
      litUniforms_{lit_.Uniform("uViewProjection"),     lit_.Uniform("uShadowMatrix"),
                   lit_.Uniform("uShadowNormalOffset"), lit_.Uniform("uShadowStrength"),
                   lit_.Uniform("uShadowTexel"),        lit_.Uniform("uSunDirection"),
                   lit_.Uniform("uSunColor"),           lit_.Uniform("uAmbientSky"),
                   lit_.Uniform("uAmbientGround"),      lit_.Uniform("uExposure"),
                   lit_.Uniform("uCameraPosition")},
      skyUniforms_{sky_.Uniform("uInverseViewProjection"), sky_.Uniform("uZenith"), sky_.Uniform("uHorizon"),
                   sky_.Uniform("uGround")},
      depthViewProjection_(depth_.Uniform("uViewProjection")),
      pointLights_(lit_, kLightGridUnit),
      shadowMap_(std::make_unique<ShadowMap>(std::max(options.shadowMapSize, 16))),
      glyphs_(fonts),
      texts_(glyphs_),
      ui_(glyphs_, textures_) {
  glGenBuffers(1, &instanceBuffer_);
  // Has no attributes: the sky's triangle is made from gl_VertexID, but a vertex array is still
  // bound for the draw.
  glGenVertexArrays(1, &emptyVao_);
  if (!lit_) return;
  lit_.Use();
  glUniform1i(lit_.Uniform("uAlbedo"), 0);
  glUniform1i(lit_.Uniform("uShadowMap"), kShadowMapUnit);
}

Renderer::~Renderer() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &emptyVao_);
}

bool Renderer::ready() const {
  return lit_ && depth_ && sky_ && outlines_.ready() && ui_.ready() && scaled_.ready();
}

void Renderer::Render(engine::World& world, int width, int height) {
  stats_.Reset();
  // A window without area leaves the statistics at zero and does not count as a frame. It also
  // keeps the aspect division below from dividing by zero.
  if (width <= 0 || height <= 0) return;
  ++frame_;
  if (frame_ % kSweepEveryFrames == 0) {
    meshes_.Sweep();
    textures_.Sweep();
  }
  const engine::RenderScene& scene = engine::RenderScene::Of(world);
  // Characters take the poses their animators call for (the game's time: a pause holds them).
  engine::PoseCharacters(scene, engine::Time::deltaTime());
  // Labels fit their boxes by the fonts this window draws with (a new World starts over).
  engine::UiSystem& ui = world.System<engine::UiSystem>();
  // A different revision means the metrics in this UI are not the ones set here. The revision is
  // read again after setting, so the next frame compares with the value that call left behind.
  if (ui.textMetricsRevision() != uiMetricsRevision_) {
    ui.SetTextMetrics(ui_.Metrics());
    uiMetricsRevision_ = ui.textMetricsRevision();
  }

  // Sorts a copy, leaving the scene's own list in its order. The sort is stable, so cameras of
  // equal depth keep their relative order and do not swap places between frames.
  cameras_.assign(scene.cameras.items().begin(), scene.cameras.items().end());
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  if (cameras_.empty()) {  // nothing looks at the scene: show the sky's horizon colour
    const Color c = Scaled(scene.settings.skyHorizon, scene.settings.skyExposure);
    glClearColor(c.r, c.g, c.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ui_.Draw(world, width, height, stats_);
    return;
  }

  // Taken from the window, not the scaled target, whose rounding would shift the proportions: 101
  // by 51 at half scale becomes 51 by 26, or 1.96 instead of 1.98.
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const engine::Camera* main = engine::Camera::main();
  const engine::Light* sun = engine::Light::SunOf(scene);
  // When this is false the map may hold an older frame, and DrawCamera sets the shadow strength to
  // 0 so that it has no effect.
  shadowsThisFrame_ = options_.shadows && main && sun && sun->shadows && sun->intensity > 0;
  if (shadowsThisFrame_) DrawShadowMap(scene, *main, *sun, aspect);

  // The scene at the render scale, the interface sharp over it at full size.
  const float scale = engine::Screen::renderScale();
  // Rounds to the nearest pixel and keeps at least one: 1920 at a scale of 0.75 gives 1440, and a
  // tiny scale still gives a target that can be made.
  const int sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  const int sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  const bool scaled = sceneWidth < width || sceneHeight < height;
  GLuint target = 0;
  if (scaled) {
    target = scaled_.Begin(sceneWidth, sceneHeight);
  } else {
    scaled_.Release();
  }
  // Begin answers 0 when it has no target, and the cameras then draw at the window's size straight
  // to the screen.
  const int drawWidth = target ? sceneWidth : width, drawHeight = target ? sceneHeight : height;
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, drawWidth, drawHeight);
  for (size_t i = 0; i < cameras_.size(); ++i)
    DrawCamera(scene, *cameras_[i], drawWidth, drawHeight, aspect, target, i == 0);
  if (target) scaled_.Present(width, height, stats_);
  ui_.Draw(world, width, height, stats_);
  glBindVertexArray(0);
}

void Renderer::DrawShadowMap(const engine::RenderScene& scene, const engine::Camera& camera,
                             const engine::Light& sun, float aspect) {
  const engine::Transform& t = camera.transform();
  // The map covers the view only up to the shadow distance: with 30 and a far plane at 100 it is
  // fitted to the first 30, which leaves more texels for each metre.
  shadowMap_->Fit(t.position(), t.rotation(), camera.fieldOfView, aspect, camera.nearClipPlane,
                  std::min(options_.shadowDistance, camera.farClipPlane), sun.transform().rotation());
  const Frustum frustum(shadowMap_->viewProjection());
  drawList_.Clear();
  for (const engine::MeshRenderer* r : scene.meshRenderers.items()) {
    // Culls against the sun's frustum and not the camera's, so an object out of view can still
    // throw its shadow into it.
    if (!r->castShadows || !r->mesh || r->material.transparent() || !frustum.Intersects(r->worldBounds()))
      continue;
    // Only depth is wanted, so picture and colours are fixed values and casters of one mesh differ
    // just in their matrix.
    if (const GpuMesh* gpu = meshes_.Get(r->mesh))
      drawList_.Add(*gpu, 0, false, r->transform().localToWorld(), Color::White(), Color::Black());
  }
  drawList_.Finish();
  drawList_.Upload(instanceBuffer_);
  stats_.shadowCasters = static_cast<int>(drawList_.size());

  shadowMap_->BeginDraw();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);  // thin boards and open boxes cast from both sides
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths away from the sun, more on steep slopes, so that lit surfaces do not
  // shadow themselves.
  glPolygonOffset(1.5f, 3.0f);
  depth_.Use();
  glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, shadowMap_->viewProjection().m);
  drawList_.Draw(instanceBuffer_, stats_, [](const DrawList::Batch&) { return true; });
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::DrawCamera(const engine::RenderScene& scene, const engine::Camera& camera, int width,
                          int height, float aspect, GLuint target, bool firstCamera) {
  const engine::RenderSettings& settings = scene.settings;
  const Mat4 viewProjection = CameraViewProjection(camera, aspect);
  const Frustum frustum(viewProjection);

  // A depth-only camera draws over the cameras before it; the first one has nothing below it.
  const bool skybox = camera.clearFlags == engine::Camera::ClearFlags::Skybox;
  // Depth is cleared for every camera, or the depths of an earlier one would hide what this one
  // draws.
  GLbitfield clear = GL_DEPTH_BUFFER_BIT;
  if (camera.clearFlags != engine::Camera::ClearFlags::DepthOnly || firstCamera) {
    const Color c = skybox ? Scaled(settings.skyHorizon, settings.skyExposure) : camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, 1);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  // glClear obeys the depth mask, so with writes off the old depths would remain.
  glDepthMask(GL_TRUE);
  glClear(clear);

  drawList_.Clear();
  for (const engine::MeshRenderer* r : scene.meshRenderers.items()) {
    if (!r->mesh || !(camera.cullingMask & engine::LayerMask::Of(r->gameObject().layer))) continue;
    if (!frustum.Intersects(r->worldBounds())) continue;
    const GpuMesh* gpu = meshes_.Get(r->mesh);
    if (!gpu) continue;
    const engine::Material& m = r->material;
    drawList_.Add(*gpu, textures_.Get(m.picture), m.transparent(), r->transform().localToWorld(), m.baseColor,
                  m.emission, m.fabric);
  }
  drawList_.Finish();
  drawList_.Upload(instanceBuffer_);

  lit_.Use();
  glUniformMatrix4fv(litUniforms_.viewProjection, 1, GL_FALSE, viewProjection.m);
  glUniformMatrix4fv(litUniforms_.shadowMatrix, 1, GL_FALSE, shadowMap_->textureMatrix().m);
  // One and a half texels along the normal: a texel 0.02 m wide moves the lookup by 0.03 m.
  glUniform1f(litUniforms_.shadowNormalOffset, shadowMap_->texelWorldSize() * 1.5f);
  // At 0.85 a fully shadowed point keeps 15 percent of the sun; 0 makes the shader skip the map.
  glUniform1f(litUniforms_.shadowStrength, shadowsThisFrame_ ? 0.85f : 0.0f);
  const float texel = 1.0f / static_cast<float>(shadowMap_->size());
  glUniform2f(litUniforms_.shadowTexel, texel, texel);
  const engine::Light* sun = engine::Light::SunOf(scene);
  // Without a sun the colour is black, which removes its light, while the direction stays a valid
  // one for the shader.
  const Vec3 sunDirection = sun ? sun->direction() : Vec3::Down();
  const Color sunColor = sun ? LinearLight(sun->color, std::max(sun->intensity, 0.0f)) : Color::Black();
  glUniform3f(litUniforms_.sunDirection, sunDirection.x, sunDirection.y, sunDirection.z);
  glUniform3f(litUniforms_.sunColor, sunColor.r, sunColor.g, sunColor.b);
  const Color sky = LinearLight(settings.ambientSky, settings.ambientIntensity);
  const Color ground = LinearLight(settings.ambientGround, settings.ambientIntensity);
  glUniform3f(litUniforms_.ambientSky, sky.r, sky.g, sky.b);
  glUniform3f(litUniforms_.ambientGround, ground.r, ground.g, ground.b);
  glUniform1f(litUniforms_.exposure, std::max(settings.exposure, 0.0f));
  const Vec3 eye = camera.transform().position();
  glUniform3f(litUniforms_.cameraPosition, eye.x, eye.y, eye.z);
  pointLights_.Apply(scene, camera.transform().position(), frustum);
  glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_->texture());
  // Leaves unit 0 active, where the lit shader samples its albedo.
  glActiveTexture(GL_TEXTURE0);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Opaque meshes go first and fill the depth buffer that the sky and the transparent meshes are
  // tested against.
  drawList_.Draw(instanceBuffer_, stats_, [](const DrawList::Batch& b) { return !b.transparent; });

  // Has to come before the transparent meshes: they leave no depth, so a later sky would paint
  // over them.
  if (skybox) DrawSky(settings, viewProjection);

  // DrawSky switched programs; the lit uniforms set above are still held by this one.
  lit_.Use();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are tested against depth but do not write it, so one cannot cut out
  // another that is drawn after it.
  glDepthMask(GL_FALSE);
  drawList_.Draw(instanceBuffer_, stats_, [](const DrawList::Batch& b) { return b.transparent; });
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);

  texts_.Draw(scene, camera.cullingMask, camera.transform().rotation(), viewProjection, frustum, stats_);
  outlines_.Draw(scene, camera.cullingMask, viewProjection, width, height, target, meshes_, instanceBuffer_,
                 stats_);
}

void Renderer::DrawSky(const engine::RenderSettings& settings, const Mat4& viewProjection) {
  // Drawn after the opaque meshes at the far plane, so only uncovered pixels pay for it.
  sky_.Use();
  // The inverse turns screen positions back into world space, from which the shader gets each
  // pixel's view direction.
  const Mat4 inverse = viewProjection.Inverse();
  glUniformMatrix4fv(skyUniforms_.inverseViewProjection, 1, GL_FALSE, inverse.m);
  const float e = settings.skyExposure;
  const Color zenith = Scaled(settings.skyZenith, e), horizon = Scaled(settings.skyHorizon, e);
  // The lower half of the sky borrows the ambient ground colour, dimmed: an exposure of 2 scales
  // it by 1.2.
  const Color ground = Scaled(settings.ambientGround, e * 0.6f);
  glUniform3f(skyUniforms_.zenith, zenith.r, zenith.g, zenith.b);
  glUniform3f(skyUniforms_.horizon, horizon.r, horizon.g, horizon.b);
  glUniform3f(skyUniforms_.ground, ground.r, ground.g, ground.b);
  // The triangle lies at depth 1.0, the same value the buffer is cleared to, so GL_LESS would
  // reject it everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

}  // namespace frontend
