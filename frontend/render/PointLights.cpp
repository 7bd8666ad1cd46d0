/*
 * Picks the scene's point lights for a camera and feeds them to the lit shader as uniform arrays
 * plus a 3D texture of light indices per cell. Apply gathers the lights, compares them with the
 * table last uploaded and, when they differ, rebuilds the grid and calls Upload. The grid's
 * indices point into table_, so the uniforms and the texture must change together. Uniform writes
 * go to the program in use, which is why Apply needs the lit one bound.
 */
#include "frontend/render/PointLights.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Light.h"
#include "frontend/render/Shaders.h"

namespace frontend {

using engine::Color;
using engine::Vec3;

namespace {

constexpr size_t kTableSize = shaders::kMaxPointLights;
static_assert(kTableSize < kNoLight, "grid cells index the table in a byte");

// A NaN position does not equal itself, so letting one through would make the comparison in Apply
// fail and rebuild the grid on every pass.
bool Shines(const engine::Light& light, Vec3 at) {
  return light.type == engine::Light::Type::Point && light.intensity > 0 && light.range > 0 &&
         std::isfinite(light.range) && std::isfinite(light.intensity) && std::isfinite(at.x) &&
         std::isfinite(at.y) && std::isfinite(at.z);
}

void UploadGrid(GLuint texture, const LightGrid& grid) {
  // Stands in for an empty grid as one cell without lights, because an image of size zero would
  // leave the texture incomplete.
  static const std::uint32_t kEmptyCell[kLightsPerCell / 4] = {0xFFFFFFFFu, 0xFFFFFFFFu};
  const auto& size = grid.size();
  const bool empty = grid.words().empty();
  glBindTexture(GL_TEXTURE_3D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // A cell's two words become one RG texel, and words() is already in the order GL reads: x
  // fastest, then y, then z.
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RG32UI, empty ? 1 : size[0], empty ? 1 : size[1], empty ? 1 : size[2], 0,
               GL_RG_INTEGER, GL_UNSIGNED_INT, empty ? kEmptyCell : grid.words().data());
}

}  // namespace

// Decodes with a 2.2 power before scaling: 0.5 at intensity 2 gives about 0.218 * 2 = 0.435.
// Negative channels become 0, as their power would be NaN.
Color LinearLight(Color c, float intensity) {
  const auto decode = [intensity](float v) { return std::pow(std::max(v, 0.0f), 2.2f) * intensity; };
  return {decode(c.r), decode(c.g), decode(c.b), 1};
}

void GatherPointLights(const engine::RenderScene& scene, Vec3 eye, const Frustum& frustum,
                       std::vector<std::pair<float, size_t>>& byDistance, std::vector<PointLight>& out) {
  const auto& lights = scene.lights.items();
  byDistance.clear();
  for (size_t i = 0; i < lights.size(); ++i) {
    const Vec3 at = lights[i]->transform().position();
    if (Shines(*lights[i], at)) byDistance.push_back({(at - eye).SqrLength(), i});
  }
  // More lamps than the table holds: those reaching the view, nearest first. The chosen ones keep
  // the scene's order so the table only changes when the choice does.
  if (byDistance.size() > kTableSize) {
    // Runs only on overflow. While the lamps fit, the choice does not depend on the camera, so
    // moving it causes no upload. The erase keeps the remaining entries in scene order.
    std::erase_if(byDistance, [&](const auto& entry) {
      const engine::Light& l = *lights[entry.second];
      return !frustum.IntersectsSphere(l.transform().position(), l.range);
    });
    if (byDistance.size() > kTableSize) {
      // Moves the nearest kTableSize entries to the front in no particular order. Equal distances
      // are settled by index, which keeps the choice repeatable.
      std::nth_element(byDistance.begin(), byDistance.begin() + kTableSize, byDistance.end());
      byDistance.resize(kTableSize);
      std::sort(byDistance.begin(), byDistance.end(),
                [](const auto& a, const auto& b) { return a.second < b.second; });
    }
  }
  out.clear();
  for (const auto& [distance, index] : byDistance) {
    const engine::Light& l = *lights[index];
    out.push_back({l.transform().position(), l.range, LinearLight(l.color, l.intensity)});
  }
}

PointLights::PointLights(const GlProgram& lit, GLint gridUnit)
    : gridUnit_(gridUnit),
      count_(lit.Uniform("uPointCount")),
      positions_(lit.Uniform("uPointPosition")),
      colours_(lit.Uniform("uPointColor")),
      gridOrigin_(lit.Uniform("uGridOrigin")),
      gridScale_(lit.Uniform("uGridScale")),
      gridSize_(lit.Uniform("uGridSize")),
      positionData_(kTableSize * 4),
      colourData_(kTableSize * 3) {
  static_assert(kLightsPerCell == 8, "the shader reads a cell as two words of four");
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_3D, texture_);
  // Integer textures are incomplete with any filtering.
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // The grid is still empty here, so the sampler gets a complete one-cell texture before the first
  // Apply.
  UploadGrid(texture_, grid_);
  if (!lit) return;  // the renderer reports the failed build
  lit.Use();
  glUniform1i(lit.Uniform("uLightGrid"), gridUnit);
  // A first Apply that finds no lamps matches the empty table and uploads nothing, so the count
  // has to be right already.
  glUniform1i(count_, 0);
}

PointLights::~PointLights() { glDeleteTextures(1, &texture_); }

void PointLights::Apply(const engine::RenderScene& scene, Vec3 eye, const Frustum& frustum) {
  GatherPointLights(scene, eye, frustum, scratch_, gathered_);
  // Compares exact values and order, so any change to a chosen lamp's position, range or colour
  // triggers the upload.
  if (gathered_ != table_) {
    // Swapping keeps the storage of both vectors; the old table is cleared by the next gathering.
    std::swap(gathered_, table_);
    grid_.Build(table_);
    Upload();
  }
  // Upload binds the texture on whichever unit is active, so it is bound here on its own unit, and
  // unit 0 is left active.
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(gridUnit_));
  glBindTexture(GL_TEXTURE_3D, texture_);
  glActiveTexture(GL_TEXTURE0);
}

// The table holds at most kTableSize lamps, so the scratch arrays sized in the constructor are
// large enough. The range travels in the fourth component of the position.
void PointLights::Upload() {
  for (size_t i = 0; i < table_.size(); ++i) {
    const PointLight& l = table_[i];
    positionData_[i * 4] = l.position.x, positionData_[i * 4 + 1] = l.position.y;
    positionData_[i * 4 + 2] = l.position.z, positionData_[i * 4 + 3] = l.range;
    colourData_[i * 3] = l.color.r, colourData_[i * 3 + 1] = l.color.g, colourData_[i * 3 + 2] = l.color.b;
  }
  const auto n = static_cast<GLsizei>(table_.size());
  glUniform1i(count_, n);
  // With no lamps the old array values stay in the program, unused behind a count of 0.
  if (n > 0) {
    glUniform4fv(positions_, n, positionData_.data());
    glUniform3fv(colours_, n, colourData_.data());
  }
  const Vec3 origin = grid_.origin();
  const auto& size = grid_.size();
  glUniform3f(gridOrigin_, origin.x, origin.y, origin.z);
  // Cells measure at least 1, even before the first Build, so the reciprocal is finite: 3.125
  // gives 0.32.
  glUniform1f(gridScale_, 1.0f / grid_.cellSize());
  glUniform3f(gridSize_, static_cast<float>(size[0]), static_cast<float>(size[1]),
              static_cast<float>(size[2]));
  UploadGrid(texture_, grid_);
}

}  // namespace frontend
