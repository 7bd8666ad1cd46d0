#pragma once
// Draws the UI over the scene: the canvases' graphics in their draw-list order (coloured
// rectangles and pictures, filled bars and rings, rich-text labels) and the waypoint markers,
// in as few calls as the pictures allow. Label layouts are kept until their text, size or rectangle change.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/GlyphTexture.h"
#include "frontend/render/GpuCache.h"
#include "frontend/render/QuadBatch.h"

namespace engine {
class Image;
class UiSystem;
class WaypointList;
}  // namespace engine

namespace frontend {

class UiPass {
 public:
  UiPass(GlyphTexture& glyphs, TextureCache& pictures)
      : glyphs_(glyphs), pictures_(pictures), measureSource_(std::make_shared<GlyphTexture*>(&glyphs)) {}
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;
  bool ready() const { return batch_.ready(); }

  // The fonts' measure for the UI's labels. It stays safe to call after this pass is gone
  // (falling back to the approximation), as the World may outlive the window.
  engine::TextMetrics Metrics() const;

  void Draw(engine::World& world, int width, int height, FrameStats& stats);

 private:
  struct Glyph {
    float x0, y0, x1, y1;  // pixels from the rectangle's bottom-left corner
    float u0, v0, u1, v1;
    int run;
  };
  struct TextLayout {
    // What the layout was made from.
    std::uint64_t fitRevision = 0;
    float width = 0, height = 0, scale = 0;
    engine::TextAnchor alignment{};
    std::uint64_t atlasGeneration = 0;
    std::uint64_t lastUsed = 0;
    std::vector<Glyph> glyphs;
  };

  bool Build(engine::World& world, int width, int height);
  void AddImage(const engine::Image& image);
  // A rounded rectangle of plain colour whose edge fades out over `feather` pixels.
  void AddRounded(engine::UiRect rect, float radius, engine::Color color, float feather);
  void AddText(const engine::Text& text, const engine::UiSystem& ui);
  void AddWaypoints(const engine::WaypointList& waypoints, int width, int height);
  void AddRing(engine::Vec2 centre, float radius, float thickness, engine::Color color);
  // A triangle pointing along `direction` (a unit vector) with its tip at `tip`.
  void AddArrow(engine::Vec2 tip, engine::Vec2 direction, float size, engine::Color color);
  void AddLabel(std::string_view utf8, engine::Vec2 centre, int pixelSize, engine::Color color);
  const TextLayout& LayoutOf(const engine::Text& text, const engine::UiSystem& ui);
  void Lay(const engine::Text& text, const engine::FittedText& fitted, TextLayout& layout);

  GlyphTexture& glyphs_;
  TextureCache& pictures_;
  QuadBatch batch_;
  struct OutlinePoint {
    engine::Vec2 at, normal;
  };
  std::vector<OutlinePoint> outline_;  // kept between shapes and frames
  float uiScale_ = 1;                  // screen pixels per reference unit
  std::unordered_map<const engine::Text*, TextLayout> layouts_;
  std::uint64_t frame_ = 0;
  std::shared_ptr<GlyphTexture*> measureSource_;  // what Metrics() measures with while this pass lives
};

}  // namespace frontend
