/*
 * Breaks styled runs into lines at one size, measures them against a box and, where shrinking is
 * allowed, searches for the largest size that fits. Each candidate is laid out afresh, so the
 * lines returned belong to the size returned with them.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

FittedText Lay(const std::vector<TextRun>& runs, float size, const TextFitRequest& request,
               const TextMetrics& metrics) {
  FittedText fitted;
  fitted.fontSize = size;
  // Runs with their own size keep it relative to the label's.
  std::vector<TextRun> scaled;
  const std::vector<TextRun>* laid = &runs;
  if (size != request.fontSize) {
    // The caller's runs stay untouched: a run of 20 in a label of 40 becomes 10 in this copy when
    // size 20 is tried.
    scaled = runs;
    for (TextRun& r : scaled)
      if (r.size > 0) r.size *= size / request.fontSize;
    laid = &scaled;
  }
  fitted.lines = WrapText(*laid, size, request.wrap ? request.box.x : 0, metrics.width);
  float height = 0, widest = 0;
  bool cut = false;
  for (const TextLine& line : fitted.lines) {
    // Starting from the label's size keeps empty lines, and lines of smaller runs, at full height.
    float tallest = size;
    for (const TextLine::Piece& piece : line.pieces) tallest = std::max(tallest, (*laid)[piece.run].size);
    height += tallest * metrics.lineHeight;
    widest = std::max(widest, line.width);
    cut = cut || line.splitsWord;
  }
  fitted.overflows =
      cut || height > request.box.y + 0.01f || (!request.wrap && widest > request.box.x + 0.01f);
  return fitted;
}

}  // namespace

FittedText FitText(const std::vector<TextRun>& runs, const TextFitRequest& request,
                   const TextMetrics& metrics) {
  FittedText fitted = Lay(runs, request.fontSize, request, metrics);
  const bool bestFit = request.minFontSize > 0 && request.minFontSize < request.fontSize;
  if (!fitted.overflows || !bestFit) return fitted;
  // Larger text needs more room: search the half-unit steps between the two sizes.
  int low = static_cast<int>(std::ceil(request.minFontSize * 2));  // fits or is the minimum
  // Sizes count in halves here: 36 down to 14 gives low 28 and high 71, so 35.5 is the largest
  // candidate, 36 having failed already.
  int high = static_cast<int>(std::ceil(request.fontSize * 2)) - 1;
  FittedText best = Lay(runs, static_cast<float>(low) * 0.5f, request, metrics);
  if (best.overflows) return best;
  while (low < high) {
    // Rounding up makes low advance: between 4 and 5, rounding down would try 4 forever.
    const int mid = (low + high + 1) / 2;
    FittedText trial = Lay(runs, static_cast<float>(mid) * 0.5f, request, metrics);
    if (trial.overflows) {
      high = mid - 1;
    } else {
      low = mid;
      best = std::move(trial);
    }
  }
  return best;
}

}  // namespace engine
