/*
 * Each frame, turns the UI's graphics and the waypoint markers into coloured, textured triangles
 * in window pixels, with y running up. Draw calls Build, which clears the batch and appends
 * images, labels and then markers, so later ones cover earlier ones. Plain shapes sample a solid
 * spot of the glyph atlas and so can share its texture with text and icons. Laying out text asks
 * the atlas for glyphs, so the upload comes after building and before the batch is drawn. A
 * changed atlas generation makes stored texture coordinates stale, which calls for a second build
 * and new label layouts.
 */
#include "frontend/render/UiPass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "frontend/render/MarkerPlacement.h"
#include "frontend/render/ViewMath.h"

namespace frontend {

using engine::Color;
using engine::UiRect;
using engine::Vec2;

namespace {

// Serves both as the sweep's interval and as the age limit, so an unused layout goes 301 to 600
// frames after its last use.
constexpr std::uint64_t kForgetAfterFrames = 300;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

QuadVertex Corner(float x, float y, float u, float v, Color c) {
  QuadVertex vertex{{x, y, 0}, {u, v}, {}};
  QuadBatch::SetColor(vertex, c);
  return vertex;
}

// The anchor's number is read as row * 3 + column: 5 is row 1, column 2, the middle row at the
// right.
bool Horizontal(engine::TextAnchor a, int column) { return static_cast<int>(a) % 3 == column; }
bool Vertical(engine::TextAnchor a, int row) { return static_cast<int>(a) / 3 == row; }

}  // namespace

// Fits the picture, picks the texture, then emits either a clipped rectangle (whole, bar or
// rounded) or a radial fan.
void UiPass::AddImage(const engine::Image& image) {
  const Color color = Multiply(image.color, image.tint);
  const float amount = image.type == engine::Image::Type::Filled ? image.fillAmount() : 1;
  if (amount <= 0 || color.a <= 0) return;
  UiRect rect = image.screenRect();
  const engine::Picture* picture = image.sprite && image.sprite->IsValid() ? image.sprite.get() : nullptr;
  if (picture && image.preserveAspect && rect.width > 0 && rect.height > 0) {
    // The largest rectangle of the picture's shape inside, centred.
    const float aspect = static_cast<float>(picture->width) / static_cast<float>(picture->height);
    // A 2:1 picture in a 100 by 100 rectangle gets width min(100, 200) = 100 and height 50, and is
    // moved up by 25 to centre it.
    const float width = std::min(rect.width, rect.height * aspect), height = width / aspect;
    rect = {rect.x + (rect.width - width) * 0.5f, rect.y + (rect.height - height) * 0.5f, width, height};
  }
  if (rect.width <= 0 || rect.height <= 0) return;
  // An icon lies in the glyph atlas, so it shares the text's draw; its part of the atlas is
  // where the picture's 0..1 maps to.
  const AtlasGlyph* packed = picture && picture->coverageOnly ? glyphs_.atlas().Get(image.sprite) : nullptr;
  // A coverage-only picture for which the atlas returns no entry falls back to a texture of its
  // own. An image without a valid picture uses the atlas for its solid spot.
  const bool ownTexture = picture && !packed;
  batch_.SetTexture(ownTexture ? pictures_.Get(image.sprite) : glyphs_.texture(), ownTexture);
  const float atlasSize = static_cast<float>(glyphs_.atlas().size());
  const Vec2 uvAt = packed ? Vec2{static_cast<float>(packed->x), static_cast<float>(packed->y)} / atlasSize
                           : Vec2{0, 0};
  const Vec2 uvSize = packed ? Vec2{static_cast<float>(packed->width), static_cast<float>(packed->height)} / atlasSize
                             : Vec2{1, 1};
  const float solid = glyphs_.solidUv();
  // Pictures span the whole rectangle whatever part of it is filled (rows run top to bottom).
  const auto vertex = [&](float x, float y) {
    // Coordinates follow the position in the full rectangle, so cutting or part-filling reveals
    // part of the picture instead of squeezing it. In a rectangle 200 wide, a corner 100 from the
    // left gets 0.5 of the picture's width.
    return picture ? Corner(x, y, uvAt.x + uvSize.x * (x - rect.x) / rect.width,
                            uvAt.y + uvSize.y * (1 - (y - rect.y) / rect.height), color)
                   : Corner(x, y, solid, solid, color);
  };

  // A full radial fill is just the rectangle, so it takes this simpler path too.
  if (amount >= 1 || image.fillMethod != engine::Image::FillMethod::Radial360) {
    UiRect part = rect;
    if (amount < 1 && image.fillMethod == engine::Image::FillMethod::Horizontal) {
      part.width *= amount;
      // Origin 1 fills from the right and mirroring swaps the side, so both together fill from the
      // left again. At 0.25 of a width of 200 the part is 50 wide, and filling from the right
      // moves it by 150.
      if ((image.fillOrigin == 1) != image.mirrored()) part.x += rect.width - part.width;
    } else if (amount < 1) {
      // Non-radial methods other than Horizontal fill by height, from the bottom unless the origin
      // is 1.
      part.height *= amount;
      if (image.fillOrigin == 1) part.y += rect.height - part.height;
    }
    // Clip after filling: the fill is a share of the full rectangle, not of its visible part.
    const UiRect r = part.Intersect(image.clipRect());
    if (r.width <= 0 || r.height <= 0) return;
    // Rounded where nothing clips it (a scrolled list's rows stay square at its edges).
    const bool whole = r.width >= part.width - 0.5f && r.height >= part.height - 0.5f;
    // Pictures stay square, as AddRounded samples the solid spot alone.
    if (image.cornerRadius > 0 && !picture && whole) {
      const float radius = image.cornerRadius * uiScale_;
      // The shadow goes in first so that the shape covers it; it sits 6 reference units lower and
      // fades over 16.
      if (image.shadow)
        AddRounded({r.x, r.y - 6 * uiScale_, r.width, r.height}, radius, Color{0, 0, 0, 0.3f * color.a},
                   16 * uiScale_);
      AddRounded(r, radius, color, 1);
      return;
    }
    batch_.AddQuad(vertex(r.x, r.y + r.height), vertex(r.x + r.width, r.y + r.height),
                   vertex(r.x + r.width, r.y), vertex(r.x, r.y));
    return;
  }
  // A ring filling around the centre: a fan out to the rectangle's edge, from the origin side
  // (0 bottom, 1 right, 2 top, 3 left), clockwise or not.
  const Vec2 c = rect.center();
  const float hw = rect.width * 0.5f, hh = rect.height * 0.5f;
  // Origin 0 gives -90 degrees (bottom), 1 gives 0 (right), 2 gives 90 (top). With y up, growing
  // angles run counter-clockwise, hence the -1 for clockwise.
  const float start = (static_cast<float>(image.fillOrigin) - 1) * (std::numbers::pi_v<float> / 2);
  const float direction = image.fillClockwise ? -1.0f : 1.0f;
  // Finer for longer arcs: a quarter takes 16 triangles, and a sliver still gets 4.
  const int steps = std::max(4, static_cast<int>(64 * amount));
  const auto edge = [&](float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    // The distance along the ray to whichever side it meets first. With half sizes 50 and 20 at 45
    // degrees the candidates are 70.7 and 28.3, so the ray ends on the top side. A ray parallel to
    // a pair of sides gets a huge distance for them, which avoids dividing by zero and lets the
    // other pair win.
    const float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                             std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
    return Vec2{c.x + dx * t, c.y + dy * t};
  };
  Vec2 previous = edge(start);
  for (int i = 1; i <= steps; ++i) {
    const Vec2 p =
        edge(start + direction * kTwoPi * amount * static_cast<float>(i) / static_cast<float>(steps));
    batch_.AddTriangle(vertex(c.x, c.y), vertex(previous.x, previous.y), vertex(p.x, p.y));
    previous = p;
  }
}

// Builds an outline of points with outward normals, fills it as a fan from the centre, then adds a
// fading strip outside it. The glyph texture must already be set on the batch, since the corners
// use its solid spot.
void UiPass::AddRounded(UiRect r, float radius, Color color, float feather) {
  // Larger radii would make the corner arcs overlap: 30 on a 100 by 20 rectangle becomes 10,
  // giving half-round ends.
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  // Corner arcs counter-clockwise from the bottom right; finer for larger corners.
  const int steps = std::clamp(static_cast<int>(radius / 4), 2, 12);
  // The order must match the angles below: corner 0 sweeps -90 to 0 degrees, corner 1 sweeps 0 to
  // 90, and so on. Otherwise the outline would cross itself.
  const Vec2 centres[4] = {{r.x + r.width - radius, r.y + radius},
                           {r.x + r.width - radius, r.y + r.height - radius},
                           {r.x + radius, r.y + r.height - radius},
                           {r.x + radius, r.y + radius}};
  outline_.clear();
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= steps; ++i) {
      // Both ends of the arc are included, so the straight sides come from joining one corner's
      // last point to the next corner's first.
      const float angle = (static_cast<float>(k - 1) + static_cast<float>(i) / static_cast<float>(steps)) *
                          (std::numbers::pi_v<float> / 2);
      const Vec2 normal{std::cos(angle), std::sin(angle)};
      outline_.push_back({centres[k] + normal * radius, normal});
    }
  const float s = glyphs_.solidUv();
  // Same colour at zero alpha, so that just the opacity changes across the feather.
  const Color clear{color.r, color.g, color.b, 0};
  const Vec2 c = r.center();
  for (size_t i = 0; i < outline_.size(); ++i) {
    const OutlinePoint& p = outline_[i];
    // The modulo joins the last point to the first and closes the shape.
    const OutlinePoint& q = outline_[(i + 1) % outline_.size()];
    batch_.AddTriangle(Corner(c.x, c.y, s, s, color), Corner(p.at.x, p.at.y, s, s, color),
                       Corner(q.at.x, q.at.y, s, s, color));
    // The edge fades out over the feather: smooth at one pixel, a soft shadow when wider.
    const Vec2 po = p.at + p.normal * feather, qo = q.at + q.normal * feather;
    batch_.AddQuad(Corner(p.at.x, p.at.y, s, s, color), Corner(q.at.x, q.at.y, s, s, color),
                   Corner(qo.x, qo.y, s, s, clear), Corner(po.x, po.y, s, s, clear));
  }
}

engine::TextMetrics UiPass::Metrics() const {
  // Advances at one generous pixel size, scaled: hinting barely moves them at this size.
  constexpr int kReferencePixels = 64;
  engine::TextMetrics metrics;
  metrics.lineHeight = glyphs_.fonts().LineHeightEm();
  // The function captures a weak pointer and not this pass, because it may be called after the
  // pass is destroyed; the lock then fails and the approximation takes over.
  metrics.width = [source = std::weak_ptr<GlyphTexture*>(measureSource_)](std::string_view utf8, float size) {
    const auto glyphs = source.lock();
    if (!glyphs) return engine::ApproximateTextWidth(utf8, size);  // the window is gone
    // Text 128 pixels wide at the reference 64 measures 32 at size 16.
    return (*glyphs)->Measure(utf8, kReferencePixels) * size / static_cast<float>(kReferencePixels);
  };
  return metrics;
}

// Fills the layout with glyph rectangles relative to the label's rectangle. LayoutOf must have
// stored width, height, scale and alignment in it first, as they are read from there.
void UiPass::Lay(const engine::Text& text, const engine::FittedText& fitted, TextLayout& layout) {
  layout.glyphs.clear();
  GlyphAtlas& atlas = glyphs_.atlas();
  // Recorded before any glyph is requested: if the atlas restarts during this layout, the stored
  // number no longer matches and LayoutOf lays the label out again.
  layout.atlasGeneration = atlas.generation();
  const auto& runs = text.runs();
  if (runs.empty() || layout.scale <= 0 || fitted.fontSize <= 0) return;

  // Glyphs come in whole pixel sizes of at least 1: 18.4 units at scale 1.5 is 27.6, so 28.
  const auto pixelsFor = [&](float units) {
    return std::max(1, static_cast<int>(std::lround(units * layout.scale)));
  };
  // Best fit scales runs of their own size with the label.
  const float fontSize = fitted.fontSize, runScale = fitted.fontSize / text.fontSize;
  const std::vector<engine::TextLine>& lines = fitted.lines;
  // Shaping an empty string yields the line metrics of the label's own size. Every line uses them,
  // so a run of another size does not change the spacing.
  const ShapedText metrics = glyphs_.shaper().Shape("", pixelsFor(fontSize));
  const float lineHeight = metrics.lineHeight, ascender = metrics.ascender;

  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  float top = layout.height;  // first line's top, from the rectangle's bottom
  // For a height of 100 and two lines of 20, the first line's top is 100, 70 or 40 for top, middle
  // and bottom alignment.
  if (Vertical(layout.alignment, 1)) top = (layout.height + blockHeight) * 0.5f;
  if (Vertical(layout.alignment, 2)) top = blockHeight;
  const float atlasSize = static_cast<float>(atlas.size());
  for (size_t l = 0; l < lines.size(); ++l) {
    // Shape each piece in its own style, then place the line by its shaped width.
    struct Placed {
      ShapedText shaped;
      // Kept so that AddText can look up the run's colour when it draws.
      int run;
      // The glyphs must be fetched from the atlas at the size they were shaped with.
      int pixels;
    };
    std::vector<Placed> pieces;
    float lineWidth = 0;
    for (const engine::TextLine::Piece& piece : lines[l].pieces) {
      const engine::TextRun& run = runs[static_cast<size_t>(piece.run)];
      const int pixels = pixelsFor(run.size > 0 ? run.size * runScale : fontSize);
      ShapedText shaped = glyphs_.shaper().Shape(
          std::string_view(run.text).substr(piece.begin, piece.end - piece.begin), pixels);
      lineWidth += shaped.width();
      pieces.push_back({std::move(shaped), piece.run, pixels});
    }
    float pen = 0;
    if (Horizontal(layout.alignment, 1)) pen = (layout.width - lineWidth) * 0.5f;
    if (Horizontal(layout.alignment, 2)) pen = layout.width - lineWidth;
    // Lines go down while y goes up: with top 70, ascender 16 and line height 20 the baselines are
    // 54 and 34.
    const float baseline = top - ascender - lineHeight * static_cast<float>(l);
    // A line that starts in a right-to-left script reads its styled pieces from the right.
    const auto strong = std::find_if(pieces.begin(), pieces.end(), [](const Placed& p) {
      return !p.shaped.lines.empty() && p.shaped.lines[0].direction != 0;
    });
    // Pieces of direction 0 do not decide; the first one with a direction does, and a negative one
    // means right to left.
    if (strong != pieces.end() && strong->shaped.lines[0].direction < 0) std::reverse(pieces.begin(), pieces.end());
    for (const Placed& p : pieces) {
      if (p.shaped.lines.empty()) continue;
      for (const ShapedGlyph& g : p.shaped.lines[0].glyphs) {
        const AtlasGlyph* a = atlas.Get(glyphs_.fonts(), g.font, g.glyph, p.pixels);
        // Glyphs with nothing to draw, such as spaces, add no quad, but their advance still counts
        // in the piece's width below.
        if (!a || a->width == 0) continue;
        // Whole pixels keep the glyphs as sharp as they were rasterised.
        const float x0 = std::round(pen + g.x + static_cast<float>(a->bearingX));
        const float y1 = std::round(baseline + g.y + static_cast<float>(a->bearingY));
        // Atlas rows run downwards, so the lower edge y0 pairs with the larger v and the upper
        // edge y1 with the smaller.
        layout.glyphs.push_back(
            {x0, y1 - static_cast<float>(a->height), x0 + static_cast<float>(a->width), y1,
             static_cast<float>(a->x) / atlasSize, static_cast<float>(a->y + a->height) / atlasSize,
             static_cast<float>(a->x + a->width) / atlasSize, static_cast<float>(a->y) / atlasSize, p.run});
      }
      pen += p.shaped.width();
    }
  }
}

// Returns the label's cached layout, redoing it when something it was built from has changed. The
// reference stays valid until Draw's sweep erases the entry.
const UiPass::TextLayout& UiPass::LayoutOf(const engine::Text& text, const engine::UiSystem& ui) {
  // Lines and size come from the label's fit, redone only when its text, settings or box change.
  const engine::FittedText& fitted = text.Fit(ui.textMetrics(), ui.textMetricsRevision());
  TextLayout& layout = layouts_[&text];
  const UiRect& r = text.screenRect();
  // Position and colour are left out on purpose of this test: glyphs are stored relative to the
  // rectangle and coloured in AddText, so moving or fading a label costs no new layout.
  if (layout.fitRevision != text.fitRevision() || layout.width != r.width || layout.height != r.height ||
      layout.scale != text.pixelsPerUnit().y || layout.alignment != text.shownAlignment() ||
      layout.atlasGeneration != glyphs_.atlas().generation()) {
    layout.fitRevision = text.fitRevision();
    layout.width = r.width;
    layout.height = r.height;
    layout.scale = text.pixelsPerUnit().y;
    layout.alignment = text.shownAlignment();
    Lay(text, fitted, layout);
  }
  layout.lastUsed = frame_;
  return layout;
}

void UiPass::AddText(const engine::Text& text, const engine::UiSystem& ui) {
  if (text.text().empty()) return;
  batch_.SetTexture(glyphs_.texture(), false);
  const TextLayout& layout = LayoutOf(text, ui);
  const UiRect& rect = text.screenRect();
  const UiRect& clip = text.clipRect();
  const Color own = Multiply(text.color, text.tint);
  for (const Glyph& g : layout.glyphs) {
    const engine::TextRun& run = text.runs()[static_cast<size_t>(g.run)];
    // A run's colour replaces the label's own, but the tint still applies to it.
    const Color c = run.hasColor ? Multiply(run.color, text.tint) : own;
    float x0 = rect.x + g.x0, y0 = rect.y + g.y0, x1 = rect.x + g.x1, y1 = rect.y + g.y1;
    float u0 = g.u0, v0 = g.v0, u1 = g.u1, v1 = g.v1;
    // Cut against the mask, moving the texture coordinates with the edges.
    const float cx0 = clip.x, cy0 = clip.y, cx1 = clip.x + clip.width, cy1 = clip.y + clip.height;
    // Dropping glyphs wholly outside first means that the cuts below work on edges that really
    // cross the mask.
    if (x1 <= cx0 || x0 >= cx1 || y1 <= cy0 || y0 >= cy1) continue;
    // Moves edge a to the limit and its texture coordinate in proportion. An edge at 10 with u
    // 0.2, opposite one at 20 with u 0.4, cut at 15 gets u 0.3.
    const auto cut = [](float& a, float& ua, float b, float ub, float limit) {
      ua += (ub - ua) * (limit - a) / (b - a);
      a = limit;
    };
    if (x0 < cx0) cut(x0, u0, x1, u1, cx0);
    if (x1 > cx1) cut(x1, u1, x0, u0, cx1);
    if (y0 < cy0) cut(y0, v0, y1, v1, cy0);
    if (y1 > cy1) cut(y1, v1, y0, v0, cy1);
    batch_.AddQuad(Corner(x0, y1, u0, v1, c), Corner(x1, y1, u1, v1, c), Corner(x1, y0, u1, v0, c),
                   Corner(x0, y0, u0, v0, c));
  }
}

// Draws the first line of a short text centred on a point, shaped afresh on each call and not
// cached. The caller sets the glyph texture.
void UiPass::AddLabel(std::string_view utf8, Vec2 centre, int pixelSize, Color color) {
  const ShapedText shaped = glyphs_.shaper().Shape(utf8, pixelSize);
  if (shaped.lines.empty()) return;
  GlyphAtlas& atlas = glyphs_.atlas();
  const float atlasSize = static_cast<float>(atlas.size());
  const float left = std::round(centre.x - shaped.lines[0].width * 0.5f);
  // An ascender of 30 and a descender of 10 put the baseline 10 below the centre. Rounding it,
  // like the left edge, keeps the glyphs on whole pixels.
  const float baseline = std::round(centre.y - (shaped.ascender - shaped.descender) * 0.5f);
  for (const ShapedGlyph& g : shaped.lines[0].glyphs) {
    const AtlasGlyph* a = atlas.Get(glyphs_.fonts(), g.font, g.glyph, pixelSize);
    if (!a || a->width == 0) continue;
    const float x0 = left + std::round(g.x) + static_cast<float>(a->bearingX);
    const float y1 = baseline + static_cast<float>(a->bearingY);
    const float x1 = x0 + static_cast<float>(a->width), y0 = y1 - static_cast<float>(a->height);
    const float u0 = static_cast<float>(a->x) / atlasSize,
                u1 = static_cast<float>(a->x + a->width) / atlasSize;
    const float vTop = static_cast<float>(a->y) / atlasSize,
                vBottom = static_cast<float>(a->y + a->height) / atlasSize;
    batch_.AddQuad(Corner(x0, y1, u0, vTop, color), Corner(x1, y1, u1, vTop, color),
                   Corner(x1, y0, u1, vBottom, color), Corner(x0, y0, u0, vBottom, color));
  }
}

void UiPass::AddRing(Vec2 centre, float radius, float thickness, Color color) {
  constexpr int kSegments = 32;
  const float s = glyphs_.solidUv();
  // The band straddles the radius: 34 with thickness 9 runs from 29.5 to 38.5, so extra thickness
  // shows equally on both sides.
  const float inner = radius - thickness * 0.5f, outer = radius + thickness * 0.5f;
  for (int i = 0; i < kSegments; ++i) {
    const float a0 = kTwoPi * static_cast<float>(i) / kSegments, a1 = kTwoPi * static_cast<float>(i + 1) / kSegments;
    const Vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
    batch_.AddQuad(Corner(centre.x + d0.x * outer, centre.y + d0.y * outer, s, s, color),
                   Corner(centre.x + d1.x * outer, centre.y + d1.y * outer, s, s, color),
                   Corner(centre.x + d1.x * inner, centre.y + d1.y * inner, s, s, color),
                   Corner(centre.x + d0.x * inner, centre.y + d0.y * inner, s, s, color));
  }
}

void UiPass::AddArrow(Vec2 tip, Vec2 direction, float size, Color color) {
  const float s = glyphs_.solidUv();
  const Vec2 back{tip.x - direction.x * size, tip.y - direction.y * size};
  // The direction turned by 90 degrees; 0.6 to either side makes the base 1.2 times the length.
  const Vec2 side{-direction.y * size * 0.6f, direction.x * size * 0.6f};
  // The tip is given twice, which collapses the quad into a triangle.
  batch_.AddQuad(Corner(tip.x, tip.y, s, s, color), Corner(tip.x, tip.y, s, s, color),
                 Corner(back.x + side.x, back.y + side.y, s, s, color),
                 Corner(back.x - side.x, back.y - side.y, s, s, color));
}

// A bright ring on the target with an arrow bobbing down onto it and the counter above; a target
// out of view keeps its ring on the screen's edge, the arrow pointing the way to turn.
void UiPass::AddWaypoints(const engine::WaypointList& waypoints, int width, int height) {
  const engine::WaypointSystem* system = waypoints.system();
  const engine::Camera* camera = system ? system->camera.get() : nullptr;
  if (!camera || waypoints.items().empty()) return;
  const float scale = static_cast<float>(height) / 1080.0f;
  const float radius = 34 * scale, thickness = 9 * scale, arrow = 40 * scale;
  // Swings between 0 and 14 scaled pixels, one cycle taking about 52 drawn frames (2 pi / 0.12).
  const float bob = (0.5f + 0.5f * std::sin(static_cast<float>(frame_) * 0.12f)) * 14 * scale;
  const Color shadow = Color::Hex(0x000000, 0.55f);
  const int textSize = std::max(12, static_cast<int>(std::lround(40 * scale)));
  batch_.SetTexture(glyphs_.texture(), false);
  for (const engine::WaypointIndicator* marker : waypoints.items()) {
    if (!system->Shows(*marker)) continue;
    const MarkerPlacement place = PlaceMarker(camera->WorldToScreenPoint(marker->targetPosition()),
                                              static_cast<float>(width), static_cast<float>(height), 90 * scale);
    const Color c = marker->color;
    const Vec2 at = place.at;
    // Dark shapes come before the bright ones and are a little larger, leaving an outline around
    // them.
    AddRing(at, radius, thickness + 5 * scale, shadow);
    AddRing(at, radius, thickness, c);
    Vec2 label{at.x, at.y + radius + arrow + bob + 34 * scale};
    if (place.onTarget) {
      const Vec2 tip{at.x, at.y + radius + 6 * scale + bob};
      AddArrow({tip.x, tip.y - 2 * scale}, {0, -1}, arrow + 5 * scale, shadow);
      AddArrow(tip, {0, -1}, arrow, c);
    } else {
      const Vec2 d = place.direction;
      // AddArrow takes the tip, so the arrow's length is added to keep its base outside the ring.
      const float out = radius + 8 * scale + bob * 0.5f + arrow;
      AddArrow({at.x + d.x * out, at.y + d.y * out}, d, arrow, c);
      // The counter moves to the side away from the arrow, towards the middle of the screen.
      label = {at.x - d.x * (radius + 64 * scale), at.y - d.y * (radius + 40 * scale)};  // inward
    }
    if (!marker->counterText.empty()) {
      AddLabel(marker->counterText, {label.x + 2 * scale, label.y - 2 * scale}, textSize, shadow);
      AddLabel(marker->counterText, label, textSize, c);
    }
  }
}

// Fills the batch from scratch and returns false if the atlas generation changed meanwhile, as
// quads added earlier may then point at the wrong places.
bool UiPass::Build(engine::World& world, int width, int height) {
  const std::uint64_t generation = glyphs_.atlas().generation();
  batch_.Clear();
  // The tighter dimension decides: 2560 by 1080 gives min(1.33, 1) = 1.
  uiScale_ = std::min(static_cast<float>(width) / 1920.0f, static_cast<float>(height) / 1080.0f);
  engine::UiSystem& ui = world.System<engine::UiSystem>();
  for (const engine::Graphic* g : ui.drawList()) {
    if (g->kind() == engine::Graphic::Kind::Image)
      AddImage(static_cast<const engine::Image&>(*g));
    else
      AddText(static_cast<const engine::Text&>(*g), ui);
  }
  AddWaypoints(ui.waypoints(), width, height);
  return glyphs_.atlas().generation() == generation;
}

void UiPass::Draw(engine::World& world, int width, int height, FrameStats& stats) {
  ++frame_;
  if (!ready()) return;
  // A full atlas restarts while laying out; the second round then finds every glyph in place.
  if (!Build(world, width, height)) Build(world, width, height);
  // Swept after building, when no layout reference is in use. Just the entries' frame numbers are
  // read, so the label pointers used as keys are not followed.
  if (frame_ % kForgetAfterFrames == 0)
    std::erase_if(layouts_,
                  [&](const auto& entry) { return frame_ - entry.second.lastUsed > kForgetAfterFrames; });
  if (batch_.empty()) return;
  glyphs_.Upload();
  // The UI is layered by batch order alone, so scene depth must not hide it; the test is switched
  // back on afterwards.
  glDisable(GL_DEPTH_TEST);
  batch_.Draw(Orthographic(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1), stats);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace frontend
