#pragma once
// Draws every WorldText as glyph quads from the atlas, in one call. Each text's layout (shaped
// once, in units of its line height) is kept until its text or alignment changes.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderScene.h"
#include "engine/render/WorldText.h"
#include "frontend/platform/Gl.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/GlyphTexture.h"
#include "frontend/render/QuadBatch.h"
#include "frontend/render/ViewMath.h"

namespace frontend {

class WorldTextPass {
 public:
  static constexpr int kPixelSize = 48;  // raster size of world glyphs

  explicit WorldTextPass(GlyphTexture& glyphs);
  WorldTextPass(const WorldTextPass&) = delete;
  WorldTextPass& operator=(const WorldTextPass&) = delete;

  void Draw(const engine::RenderScene& scene, unsigned cullingMask, engine::Quat cameraRotation,
            const engine::Mat4& viewProjection, const Frustum& frustum, FrameStats& stats);

 private:
  struct Quad {
    float x0, y0, x1, y1;  // in line heights, y up
    float u0, v0, u1, v1;
    bool background;
  };
  struct Layout {
    std::uint64_t revision = 0;
    std::uint64_t atlasGeneration = 0;
    engine::WorldText::Alignment alignment{};
    std::vector<Quad> quads;
    float radius = 0;  // of a circle around the block, in line heights
    std::uint64_t lastUsed = 0;
  };

  const Layout& LayoutOf(const engine::WorldText& text);
  void BuildLayout(const engine::WorldText& text, Layout& layout);
  bool BuildVertices(const engine::RenderScene& scene, unsigned cullingMask, engine::Quat cameraRotation,
                     const Frustum& frustum, FrameStats& stats);

  GlyphTexture& glyphs_;
  QuadBatch batch_;
  std::unordered_map<const engine::WorldText*, Layout> layouts_;
  std::uint64_t frame_ = 0;
};

}  // namespace frontend
