/*
 * Draws the interface's icons in code and hands them out as shared pictures. ShapesOf describes an
 * icon as shapes in the unit square, and Draw samples them on a grid to get each pixel's alpha.
 * IconPicture does this for the whole set on its first call and afterwards only indexes the
 * result. AddIcon puts such a picture on a panel, whose colour tints it.
 */
#include "content/templates/Icons.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace content {

using engine::Vec2;

namespace {

constexpr int kSize = 96;
constexpr int kSamples = 4;  // per side of a pixel: 16 samples smooth the edges

// A shape in the unit square, y down: closed outlines filled by the even-odd rule (so an inner
// outline cuts a hole), or a ring between two radii (a disc when the inner one is 0).
struct Shape {
  // Used only while `outer` is 0; a positive `outer` makes Covers ignore the outlines.
  std::vector<std::vector<Vec2>> outlines;
  Vec2 centre{};
  float outer = 0, inner = 0;

  bool Covers(Vec2 p) const {
    if (outer > 0) {
      const float d = std::hypot(p.x - centre.x, p.y - centre.y);
      return d <= outer && d >= inner;
    }
    // Counts the edges crossed by a ray from p towards larger x; an odd count means inside. The
    // strict test on one end and not the other counts a shared corner once and skips level edges,
    // which would otherwise divide by zero. An empty outline is skipped, as the loop ends before
    // the wrapped `j` is used.
    bool inside = false;
    for (const auto& o : outlines)
      for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
        if ((o[i].y > p.y) != (o[j].y > p.y) &&
            p.x < (o[j].x - o[i].x) * (p.y - o[i].y) / (o[j].y - o[i].y) + o[i].x)
          inside = !inside;
    return inside;
  }
};

Shape Outline(std::vector<Vec2> points) { return {{std::move(points)}}; }
// The corners must run around the rectangle; listing them in a crossing order would fill a bow
// tie.
Shape Rect(Vec2 a, Vec2 b) { return Outline({a, {b.x, a.y}, b, {a.x, b.y}}); }
Shape Ring(Vec2 centre, float outer, float inner = 0) { return {{}, centre, outer, inner}; }

// An arrow pointing up, turned by `degrees` clockwise about the middle, then shrunk by `size`
// about the middle and moved so the middle lies at `centre`.
Shape Arrow(float degrees, float size = 1, Vec2 centre = {0.5f, 0.5f}) {
  const float a = degrees * engine::kDeg2Rad, c = std::cos(a), s = std::sin(a);
  std::vector<Vec2> points = {{0.5f, 0.08f}, {0.88f, 0.48f}, {0.63f, 0.48f}, {0.63f, 0.92f},
                              {0.37f, 0.92f}, {0.37f, 0.48f}, {0.12f, 0.48f}};
  for (Vec2& p : points) {
    // Scaling comes before the move, so `size` never shifts the middle. With y down, this rotation
    // is clockwise on screen: at 45 degrees and full size the tip goes from (0.5, 0.08) to about
    // (0.8, 0.2), the upper right.
    const Vec2 d = Vec2{p.x - 0.5f, p.y - 0.5f} * size;
    p = {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
  }
  return Outline(std::move(points));
}

// An open tray at the bottom, for what goes onto a stand or comes off it.
Shape Tray() {
  return Outline({{0.08f, 0.56f}, {0.2f, 0.56f}, {0.2f, 0.82f}, {0.8f, 0.82f}, {0.8f, 0.56f}, {0.92f, 0.56f},
                  {0.92f, 0.94f}, {0.08f, 0.94f}});
}

Shape Chevron(float x) {
  return Outline({{x, 0.15f}, {x + 0.17f, 0.15f}, {x + 0.42f, 0.5f}, {x + 0.17f, 0.85f}, {x, 0.85f},
                  {x + 0.25f, 0.5f}});
}

Shape StarShape() {
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart alternate between tip and notch. The first tip is at y 0.07 and
    // the lowest two near 0.92, so the centre at 0.54 leaves about the same margin above and
    // below.
    const float r = i % 2 == 0 ? 0.47f : 0.2f;
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 5;
    points.push_back({0.5f + r * std::sin(a), 0.54f - r * std::cos(a)});
  }
  return Outline(std::move(points));
}

std::vector<Shape> ShapesOf(Icon icon) {
  switch (icon) {
    case Icon::Run: return {Chevron(0.08f), Chevron(0.45f)};
    case Icon::Jump: return {Arrow(0), Rect({0.14f, 0.95f}, {0.86f, 1.0f})};
    case Icon::Crouch: {
      Shape down = Arrow(180);
      // Lifts the tip from y 0.92 to 0.86, clear of the bar that starts at 0.9.
      for (Vec2& p : down.outlines[0]) p.y -= 0.06f;
      return {down, Rect({0.1f, 0.9f}, {0.9f, 0.98f})};
    }
    case Icon::Use: return {Ring({0.5f, 0.5f}, 0.46f, 0.36f), Ring({0.5f, 0.5f}, 0.2f)};
    case Icon::Throw: return {Arrow(45)};
    case Icon::Cash: {
      Shape note = Rect({0.04f, 0.2f}, {0.96f, 0.8f});
      // As a second outline of the same shape the inner rectangle is a hole, leaving a frame 0.09
      // wide. The disc is a shape of its own, so it is added to the picture rather than cut out.
      note.outlines.push_back(Rect({0.13f, 0.29f}, {0.87f, 0.71f}).outlines[0]);
      return {note, Ring({0.5f, 0.5f}, 0.14f)};
    }
    case Icon::Energy:
      return {Outline({{0.6f, 0.02f}, {0.18f, 0.56f}, {0.46f, 0.56f}, {0.36f, 0.98f}, {0.82f, 0.4f},
                       {0.54f, 0.4f}, {0.7f, 0.02f}})};
    case Icon::Star: return {StarShape()};
    // The shrunken arrow's tip ends near y 0.65, above the tray's floor at 0.82.
    case Icon::Place: return {Arrow(180, 0.64f, {0.5f, 0.38f}), Tray()};
    case Icon::Take: return {Arrow(0, 0.64f, {0.5f, 0.34f}), Tray()};
  }
  // Reached only by a value outside the enum; Draw then yields a fully clear picture.
  return {};
}

std::shared_ptr<const engine::Picture> Draw(Icon icon) {
  const std::vector<Shape> shapes = ShapesOf(icon);
  engine::Picture p;
  p.width = p.height = kSize;
  // Fills every channel with white; the loop below overwrites only the alpha.
  p.rgba.assign(kSize * kSize * 4, 255);
  p.coverageOnly = true;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at the centres of a 384 by 384 grid, so the first one is at 0.5 / 384 and
          // none falls on the square's border.
          const Vec2 at{(static_cast<float>(x * kSamples + sx) + 0.5f) / (kSize * kSamples),
                        (static_cast<float>(y * kSamples + sy) + 0.5f) / (kSize * kSamples)};
          for (const Shape& s : shapes)
            if (s.Covers(at)) {
              ++covered;
              // A sample under several shapes counts once. Without this the count could pass 16
              // and the alpha would wrap around in its byte.
              break;
            }
        }
      // All 16 samples give 255, none gives 0, and 8 give 127 because the division drops the
      // fraction.
      p.rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4 + 3] =
          static_cast<std::uint8_t>(covered * 255 / (kSamples * kSamples));
    }
  return std::make_shared<const engine::Picture>(std::move(p));
}

}  // namespace

const std::shared_ptr<const engine::Picture>& IconPicture(Icon icon) {
  static const auto pictures = [] {
    std::array<std::shared_ptr<const engine::Picture>, kIconCount> all;
    // The enum value is the index, so kIconCount must grow with the enum and the values must stay
    // contiguous from 0.
    for (int i = 0; i < kIconCount; ++i) all[static_cast<size_t>(i)] = Draw(static_cast<Icon>(i));
    return all;
  }();
  return pictures[static_cast<size_t>(icon)];
}

engine::Image& AddIcon(engine::GameObject& parent, Icon icon, const ui::Place& place, engine::Color color) {
  engine::GameObject& object = ui::Panel(parent, "Icon", place, color);
  // Panel has already added the image; the lines below undo its rounded corners and the shadow it
  // gives to solid colours, which would frame the icon.
  auto* image = object.GetComponent<engine::Image>();
  image->sprite = IconPicture(icon);
  image->preserveAspect = true;
  image->raycastTarget = false;
  image->cornerRadius = 0;
  image->shadow = false;
  return *image;
}

}  // namespace content
