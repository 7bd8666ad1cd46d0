#pragma once
// Turns UTF-8 text into positioned glyphs: lines split at '\n', each line ordered for display
// by the Unicode bidirectional algorithm (FriBiDi), split into runs by font fallback and shaped
// by HarfBuzz (ligatures, Arabic joining, Indic reordering).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/text/FontStack.h"

namespace frontend {

struct ShapedGlyph {
  int font = 0;
  std::uint32_t glyph = 0;    // glyph index in the font (0 is the missing-glyph box)
  std::uint32_t cluster = 0;  // index of its first character in the line (logical order)
  float x = 0, y = 0;         // pen position in pixels; y up from the baseline
};

struct ShapedLine {
  std::vector<ShapedGlyph> glyphs;  // in display order, left to right
  float width = 0;
  // Its first strong letter's direction: +1 left to right, -1 right to left, 0 none (digits, signs).
  int direction = 0;
};

struct ShapedText {
  std::vector<ShapedLine> lines;
  float ascender = 0;    // pixels above the baseline
  float descender = 0;   // pixels below it (positive)
  float lineHeight = 0;  // distance between baselines
  float width() const;
};

std::u32string DecodeUtf8(std::string_view text);

class TextShaper {
 public:
  explicit TextShaper(FontStack& fonts) : fonts_(fonts) {}
  ShapedText Shape(std::string_view utf8, int pixelSize);

 private:
  void ShapeLine(const std::u32string& line, int pixelSize, ShapedLine& out);
  FontStack& fonts_;
};

}  // namespace frontend
