/*
 * Holds the fixed lists of notes and coins, both in falling value, and paints a picture for each
 * entry. The pictures are made in list order, so one index picks an amount and its picture alike.
 * They are drawn pixel by pixel into RGBA bytes on the first request and kept for the rest of the
 * run.
 */
#include "content/checkout/Denominations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace content {

namespace {

constexpr std::array kNotes{
    Denomination{100, "100", 0x66BB6A}, Denomination{50, "50", 0xFFA726}, Denomination{20, "20", 0x42A5F5},
    Denomination{10, "10", 0xEF5350},   Denomination{5, "5", 0x90A4AE},
};
// Only 2, 1 and 0.5 are exact as floats. Sums of the smaller coins carry a tiny rounding error, so
// they don't suit a test for exact equality.
constexpr std::array kCoins{
    Denomination{2, "2", 0xFFD54F},        Denomination{1, "1", 0xE0E0E0},
    Denomination{0.5f, "0.50", 0xFFCA28},  Denomination{0.2f, "0.20", 0xFFC107},
    Denomination{0.1f, "0.10", 0xFFB300},  Denomination{0.05f, "0.05", 0xD7864B},
    Denomination{0.02f, "0.02", 0xC77740}, Denomination{0.01f, "0.01", 0xB86A36},
};

// Rows follow one another with four bytes a pixel: (2, 1) in a picture 32 wide starts at byte 136.
// Nothing is checked here, so callers must stay inside the picture.
void Put(engine::Picture& p, int x, int y, engine::Color c) {
  auto* px = &p.rgba[static_cast<size_t>((y * p.width + x) * 4)];
  const auto byte = [](float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  px[0] = byte(c.r);
  px[1] = byte(c.g);
  px[2] = byte(c.b);
  px[3] = byte(c.a);
}

engine::Color Darker(engine::Color c) { return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1}; }

engine::Picture Blank(int width, int height) {
  engine::Picture p;
  p.width = width;
  p.height = height;
  // Zero alpha everywhere: the coin relies on it for the corners it never paints.
  p.rgba.assign(static_cast<size_t>(width * height * 4), 0);
  return p;
}

// A bill with a dark border and a thin dark frame inside it, its middle left free for the value.
std::shared_ptr<const engine::Picture> NotePicture(unsigned rgb) {
  constexpr int kW = 64, kH = 32, kBorder = 3, kFrame = 5;
  const engine::Color face = engine::Color::Hex(rgb), dark = Darker(face);
  engine::Picture p = Blank(kW, kH);
  const auto within = [](int x, int y, int inset) {
    return x >= inset && y >= inset && x < kW - inset && y < kH - inset;
  };
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // Inside an inset of 5 but not of 6 leaves a ring one pixel wide.
      const bool frame = within(x, y, kFrame) && !within(x, y, kFrame + 1);
      Put(p, x, y, !within(x, y, kBorder) || frame ? dark : face);
    }
  return std::make_shared<const engine::Picture>(std::move(p));
}

// A disc with a darker rim; transparent around it.
std::shared_ptr<const engine::Picture> CoinPicture(unsigned rgb) {
  constexpr int kSize = 32;
  const engine::Color face = engine::Color::Hex(rgb), rim = Darker(face);
  engine::Picture p = Blank(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Measured from pixel centres, so the disc is symmetric although its middle falls between
      // pixels. Pixel (0, 16) has r = 0.97 and belongs to the rim, which starts 12.8 pixels out.
      const float dx = x + 0.5f - kSize * 0.5f, dy = y + 0.5f - kSize * 0.5f;
      const float r = std::sqrt(dx * dx + dy * dy) / (kSize * 0.5f);
      if (r <= 1.0f) Put(p, x, y, r > 0.8f ? rim : face);
    }
  return std::make_shared<const engine::Picture>(std::move(p));
}

template <class Make>
std::vector<std::shared_ptr<const engine::Picture>> PicturesOf(std::span<const Denomination> list,
                                                               Make make) {
  std::vector<std::shared_ptr<const engine::Picture>> out;
  for (const Denomination& d : list) out.push_back(make(d.color));
  return out;
}

}  // namespace

std::span<const Denomination> Notes() { return kNotes; }
std::span<const Denomination> Coins() { return kCoins; }

const std::vector<std::shared_ptr<const engine::Picture>>& NotePictures() {
  static const auto pictures = PicturesOf(Notes(), NotePicture);
  return pictures;
}

const std::vector<std::shared_ptr<const engine::Picture>>& CoinPictures() {
  static const auto pictures = PicturesOf(Coins(), CoinPicture);
  return pictures;
}

}  // namespace content
