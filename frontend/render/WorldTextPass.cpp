/*
 * Culls the scene's world texts and draws the rest as one batch of textured quads. Draw has
 * BuildVertices fill the batch from cached layouts, then uploads the glyph atlas and draws with
 * depth writes off. Layouts are measured in line heights around the object's origin, so moving,
 * scaling or recolouring a text needs no new shaping. Laying out any text may clear the shared
 * atlas and move glyphs already batched, so the atlas generation is checked for each layout and
 * again for the whole round.
 */
#include "frontend/render/WorldTextPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "frontend/render/Shaders.h"

namespace frontend {

using engine::Vec3;
using engine::WorldText;

namespace {

constexpr float kBackgroundPadding = 0.25f;  // line heights around a text's panel
// Both the sweep interval and the age limit, counted in Draw calls: a layout last used in frame
// 299 goes at frame 600, one last used in frame 300 stays until 900.
constexpr std::uint64_t kForgetAfterFrames = 300;

}  // namespace

WorldTextPass::WorldTextPass(GlyphTexture& glyphs) : glyphs_(glyphs) {}

void WorldTextPass::BuildLayout(const WorldText& text, Layout& layout) {
  layout.revision = text.revision();
  layout.alignment = text.alignment;
  layout.quads.clear();
  layout.radius = 0;
  GlyphAtlas& atlas = glyphs_.atlas();
  const ShapedText shaped = glyphs_.shaper().Shape(text.text(), kPixelSize);
  // Read before any glyph is fetched: if a Get below clears the atlas, this value is already out
  // of date and the next LayoutOf rebuilds the quads.
  layout.atlasGeneration = atlas.generation();
  if (shaped.lines.empty() || shaped.lineHeight <= 0) return;

  const float unit = 1.0f / shaped.lineHeight;
  const float atlasSize = static_cast<float>(atlas.size());
  const float blockHeight = static_cast<float>(shaped.lines.size());
  // The block is centred on the object: first baseline below the top by the ascender.
  const float top = blockHeight * 0.5f;
  // With two lines, a line height of 60 px and an ascender of 45 px, top is 1 and the baselines
  // lie at 0.25 and -0.75.
  const float firstBaseline = top - shaped.ascender * unit;
  float minX = 0, maxX = 0;
  for (size_t l = 0; l < shaped.lines.size(); ++l) {
    const ShapedLine& line = shaped.lines[l];
    const float width = line.width * unit;
    const float start = text.alignment == WorldText::Alignment::Left     ? 0
                        : text.alignment == WorldText::Alignment::Center ? -width * 0.5f
                                                                         : -width;
    minX = std::min(minX, start), maxX = std::max(maxX, start + width);
    const float baseline = firstBaseline - static_cast<float>(l);
    for (const ShapedGlyph& g : line.glyphs) {
      // The entry must be used up within this iteration, because a later Get may clear the map
      // that holds it.
      const AtlasGlyph* a = atlas.Get(glyphs_.fonts(), g.font, g.glyph, kPixelSize);
      // Spaces need no quad; their advance is already in the positions of the glyphs after them.
      if (!a || a->width == 0) continue;
      const float x0 = start + (g.x + static_cast<float>(a->bearingX)) * unit;
      const float y1 = baseline + (g.y + static_cast<float>(a->bearingY)) * unit;
      layout.quads.push_back(
          {x0, y1 - static_cast<float>(a->height) * unit, x0 + static_cast<float>(a->width) * unit, y1,
           static_cast<float>(a->x) / atlasSize, static_cast<float>(a->y + a->height) / atlasSize,
           static_cast<float>(a->x + a->width) / atlasSize, static_cast<float>(a->y) / atlasSize, false});
    }
  }
  const float solid = glyphs_.solidUv();
  const float p = kBackgroundPadding;
  // The panel goes first so that the glyphs are drawn over it. It is there even when no glyph is,
  // which is why one quad counts as no visible text in BuildVertices.
  layout.quads.insert(layout.quads.begin(),
                      {minX - p, -top - p, maxX + p, top + p, solid, solid, solid, solid, true});
  // Left and right aligned blocks reach to one side of the origin, so the farther edge sets the
  // radius.
  layout.radius = std::sqrt(std::max(minX * minX, maxX * maxX) + top * top) + p;
}

const WorldTextPass::Layout& WorldTextPass::LayoutOf(const WorldText& text) {
  // A new entry has atlas generation 0, while the atlas is at 2 or more once constructed, so the
  // test below always builds it.
  Layout& layout = layouts_[&text];
  if (layout.revision != text.revision() || layout.alignment != text.alignment ||
      layout.atlasGeneration != glyphs_.atlas().generation())
    BuildLayout(text, layout);
  layout.lastUsed = frame_;
  return layout;
}

bool WorldTextPass::BuildVertices(const engine::RenderScene& scene, unsigned cullingMask,
                                  engine::Quat cameraRotation, const Frustum& frustum, FrameStats& stats) {
  const std::uint64_t generation = glyphs_.atlas().generation();
  batch_.Clear();
  batch_.SetTexture(glyphs_.texture(), false);
  const Vec3 cameraRight = cameraRotation * Vec3::Right(), cameraUp = cameraRotation * Vec3::Up();
  for (const WorldText* text : scene.texts.items()) {
    if (!(cullingMask & engine::LayerMask::Of(text->gameObject().layer)) || text->text().empty()) continue;
    const engine::Transform& t = text->transform();
    const engine::Mat4& m = t.localToWorld();
    const Vec3 origin = m.Translation();
    // Axes of the text plane in the world, one line height long.
    Vec3 right, up;
    if (text->facing == WorldText::Facing::Camera) {
      // Camera-facing text ignores the object's rotation and takes its size from the vertical
      // scale alone.
      const float scale = t.lossyScale().y * text->size;
      right = cameraRight * scale, up = cameraUp * scale;
    } else {
      right = m.MultiplyVector(Vec3::Right()) * text->size, up = m.MultiplyVector(Vec3::Up()) * text->size;
    }
    const float lineLength = std::max(right.Length(), up.Length());
    // Culling needs the layout's size; a text never drawn before is laid out once here.
    const Layout& layout = LayoutOf(*text);
    if (layout.quads.size() <= 1 && text->background.a <= 0) continue;
    if (!frustum.IntersectsSphere(origin, layout.radius * lineLength)) continue;
    ++stats.texts;
    for (const Quad& q : layout.quads) {
      const engine::Color c = q.background ? text->background : text->color;
      if (c.a <= 0) continue;
      const auto corner = [&](float x, float y, float u, float v) {
        const Vec3 p = origin + right * x + up * y;
        QuadVertex vertex{{p.x, p.y, p.z}, {u, v}, {}};
        QuadBatch::SetColor(vertex, c);
        return vertex;
      };
      batch_.AddQuad(corner(q.x0, q.y1, q.u0, q.v1), corner(q.x1, q.y1, q.u1, q.v1),
                     corner(q.x1, q.y0, q.u1, q.v0), corner(q.x0, q.y0, q.u0, q.v0));
    }
  }
  // False means the atlas was cleared on the way, so quads batched before that point at glyphs
  // that have moved.
  return glyphs_.atlas().generation() == generation;
}

void WorldTextPass::Draw(const engine::RenderScene& scene, unsigned cullingMask, engine::Quat cameraRotation,
                         const engine::Mat4& viewProjection, const Frustum& frustum, FrameStats& stats) {
  ++frame_;
  if (!batch_.ready() || scene.texts.items().empty()) return;
  // A full atlas restarts while laying out; the second round then finds every glyph in place.
  if (!BuildVertices(scene, cullingMask, cameraRotation, frustum, stats)) {
    // The abandoned round has already counted its texts; the batch itself is cleared by
    // BuildVertices.
    stats.texts = 0;
    BuildVertices(scene, cullingMask, cameraRotation, frustum, stats);
  }
  if (frame_ % kForgetAfterFrames == 0)
    std::erase_if(layouts_,
                  [&](const auto& entry) { return frame_ - entry.second.lastUsed > kForgetAfterFrames; });
  if (batch_.empty()) return;
  // Must follow the layout work, which may have added glyphs to the atlas bitmap, and precede the
  // draw that samples them.
  glyphs_.Upload();
  // Panel and glyphs lie in one plane; without depth writes they cannot hide each other, and batch
  // order decides.
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -2);  // text sits on the face of its label; fixed labels read from both sides
  batch_.Draw(viewProjection, stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
}

}  // namespace frontend
