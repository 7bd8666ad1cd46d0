#pragma once
// Rich-text markup of labels: <color=#RRGGBB>..</color> (also #RRGGBBAA, #RGB and the common
// colour names), <b>, <i> and <size=N>, nested. Text is split into runs of one style. A tag that
// is not understood, or a closing tag without its opening one, stays in the text as written; a
// tag left open runs to the end.
//
// Line breaking needs text widths, which only the front end's fonts know: it hands its measure
// to WrapText; headless code uses the approximate measure.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
  std::string text;
  bool hasColor = false;  // otherwise the label's own colour
  Color color;
  bool bold = false;
  bool italic = false;
  float size = 0;  // 0: the label's font size
  bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> ParseRichText(std::string_view markup);
// The plain text a reader sees.
std::string PlainText(const std::vector<TextRun>& runs);

// Width of a UTF-8 string at a font size, in the same units as the size.
using TextMeasure = std::function<float(std::string_view utf8, float fontSize)>;
// Half an em for most characters, a full em for CJK and other wide ones.
float ApproximateTextWidth(std::string_view utf8, float fontSize);

struct TextLine {
  struct Piece {
    int run = 0;
    size_t begin = 0, end = 0;  // byte range inside the run's text
  };
  std::vector<Piece> pieces;
  float width = 0;
  bool splitsWord = false;  // ends inside a word that was too long for a line of its own
};

// Breaks runs into lines no wider than maxWidth (at spaces, before wide characters, or inside a
// word that does not fit a line of its own); '\n' always breaks. maxWidth <= 0 breaks only at '\n'.
std::vector<TextLine> WrapText(const std::vector<TextRun>& runs, float fontSize, float maxWidth,
                               const TextMeasure& measure = ApproximateTextWidth);

}  // namespace engine
