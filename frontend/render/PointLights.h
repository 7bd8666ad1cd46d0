#pragma once
// The lamps for the lit shader: a table of them in uniforms and the grid of which ones reach
// where, in a 3D texture. Gathered every camera pass, but uploaded only when a lamp changed.

#include <utility>
#include <vector>

#include "engine/render/RenderScene.h"
#include "frontend/platform/Gl.h"
#include "frontend/render/GlProgram.h"
#include "frontend/render/LightGrid.h"
#include "frontend/render/ViewMath.h"

namespace frontend {

// Lights are authored in sRGB like every colour; the lit shader works in linear light.
engine::Color LinearLight(engine::Color c, float intensity);

// The lamps of the scene that can light what a camera at `eye` sees, in the scene's order: all
// of them when the table takes them, else the nearest of those reaching the view. `scratch` is
// reused between calls.
void GatherPointLights(const engine::RenderScene& scene, engine::Vec3 eye, const Frustum& frustum,
                       std::vector<std::pair<float, size_t>>& scratch, std::vector<PointLight>& out);

class PointLights {
 public:
  // Sets the lit program's grid sampler to `gridUnit` (the program is left in use).
  PointLights(const GlProgram& lit, GLint gridUnit);
  ~PointLights();
  PointLights(const PointLights&) = delete;
  PointLights& operator=(const PointLights&) = delete;

  // With the lit program in use: the lamps that can light what this camera sees.
  void Apply(const engine::RenderScene& scene, engine::Vec3 eye, const Frustum& frustum);

 private:
  void Upload();

  GLint gridUnit_;
  GLint count_, positions_, colours_, gridOrigin_, gridScale_, gridSize_;
  GLuint texture_ = 0;
  std::vector<PointLight> table_, gathered_;
  std::vector<std::pair<float, size_t>> scratch_;
  std::vector<float> positionData_, colourData_;
  LightGrid grid_;
};

}  // namespace frontend
