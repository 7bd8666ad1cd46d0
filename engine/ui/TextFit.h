#pragma once
// Fitting a label's text into its rectangle. The widths come from a measure: the front end
// gives the UI its fonts' real one (UiSystem::SetTextMetrics); headless runs keep the
// approximation, so the game's logic never depends on fonts.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

namespace engine {

struct TextMetrics {
  TextMeasure width = ApproximateTextWidth;
  float lineHeight = 1.2f;  // distance between baselines, in ems
};

struct FittedText {
  float fontSize = 0;
  std::vector<TextLine> lines;
  // The lines are higher than the box or a word had to be cut (at the minimum size, with best fit).
  bool overflows = false;
};

struct TextFitRequest {
  float fontSize = 36;
  float minFontSize = 0;  // best fit shrinks down to this; 0 or above fontSize: no best fit
  bool wrap = true;
  Vec2 box;  // the rectangle, in the units of the font size
};

// The text at its size, broken into lines at the box's width when it wraps. With best fit,
// the largest size (in steps of half a unit) at which every line fits the width without
// cutting a word and the lines fit the height.
FittedText FitText(const std::vector<TextRun>& runs, const TextFitRequest& request,
                   const TextMetrics& metrics);

}  // namespace engine
