/*
 * Paints round pictures by asking, point by point, which shapes contain it. Circle and Polygon
 * return such tests, StarPoints supplies corners for Polygon, and Draw samples the layers into
 * RGBA pixels. Coordinates are fractions of the picture, so the same layers serve any size.
 */
#include "content/models/Badges.h"

#include <algorithm>
#include <cmath>

namespace content::badges {

namespace {
float Distance(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }
}  // namespace

Inside Circle(float cx, float cy, float radius) {
  return [=](float x, float y) { return Distance(x, y, cx, cy) < radius; };
}

Inside Polygon(std::vector<std::array<float, 2>> points) {
  return [points = std::move(points)](float x, float y) {
    bool in = false;
    // j trails i and starts at the last point, which closes the outline without repeating the
    // first corner.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const auto [xi, yi] = points[i];
      const auto [xj, yj] = points[j];
      // Counts the edges crossed by a ray to the right; an odd count means inside. The first test
      // also rules out level edges, so the division never has a zero divisor.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
}

std::vector<std::array<float, 2>> StarPoints(int tips, float outer, float inner) {
  std::vector<std::array<float, 2>> points;
  constexpr float kPi = 3.14159265f;
  for (int i = 0; i < tips * 2; ++i) {
    // Starts at the top, since y runs down, and alternates outer and inner corners. Five tips give
    // ten corners, 36 degrees apart.
    const float a = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(tips);
    const float r = i % 2 == 0 ? outer : inner;
    points.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
  }
  return points;
}

std::shared_ptr<const engine::Picture> Draw(const std::vector<Layer>& layers, engine::Color base, int size) {
  auto picture = std::make_shared<engine::Picture>();
  picture->width = picture->height = size;
  picture->rgba.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  const Inside badge = Circle(0.5f, 0.5f, 0.48f);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0, covered = 0;
      for (int s = 0; s < 4; ++s) {  // four samples a pixel
        // Samples sit at 0.25 and 0.75 of the pixel both ways: s % 2 picks the column, s / 2 the
        // row.
        const float x = (static_cast<float>(px) + 0.25f + 0.5f * static_cast<float>(s % 2)) / static_cast<float>(size);
        const float y = (static_cast<float>(py) + 0.25f + 0.5f * static_cast<float>(s / 2)) / static_cast<float>(size);
        if (!badge(x, y)) continue;
        engine::Color c = base;
        for (const Layer& layer : layers)
          if (layer.inside(x, y)) c = layer.color;
        r += c.r, g += c.g, b += c.b, covered += 1;
      }
      std::uint8_t* out = &picture->rgba[(static_cast<size_t>(py) * static_cast<size_t>(size) + static_cast<size_t>(px)) * 4];
      // Colour is averaged over the covered samples alone, so the rim fades without darkening: two
      // of four give full colour at alpha 128. The minimum of 1 avoids dividing zero by zero
      // outside the badge.
      const float n = std::max(covered, 1.0f);
      out[0] = static_cast<std::uint8_t>(std::lround(r / n * 255));
      out[1] = static_cast<std::uint8_t>(std::lround(g / n * 255));
      out[2] = static_cast<std::uint8_t>(std::lround(b / n * 255));
      out[3] = static_cast<std::uint8_t>(std::lround(covered / 4 * 255));
    }
  return picture;
}

}  // namespace content::badges
