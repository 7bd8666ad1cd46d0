/*
 * Caches a label's parsed runs and its fitted layout. Changing the string or the markup switch
 * reparses and raises the text revision; Fit compares that revision and its other inputs with the
 * last key to decide whether to lay out again.
 */
#include "engine/ui/Text.h"

namespace engine {

TextAnchor Text::shownAlignment() const {
  if (!mirrored()) return alignment;
  // Anchors run in rows of three: left, centre, right.
  const int a = static_cast<int>(alignment), column = a % 3;
  // Reflects the column within its row: MiddleLeft is 3, column 0, and becomes 3 - 0 + 2 - 0 = 5,
  // MiddleRight.
  return column == 1 ? alignment : static_cast<TextAnchor>(a - column + 2 - column);
}

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Parse();
}

void Text::SetRichText(bool on) {
  if (on == richText_) return;
  richText_ = on;
  Parse();
}

void Text::Parse() {
  ++textRevision_;
  if (richText_) {
    runs_ = ParseRichText(text_);
  } else {
    runs_.clear();
    if (!text_.empty()) runs_.emplace_back().text = text_;
  }
  plain_ = PlainText(runs_);
}

const FittedText& Text::Fit(const TextMetrics& metrics, std::uint64_t metricsRevision) const {
  const Vec2 ppu = pixelsPerUnit();
  const UiRect& r = screenRect();
  const FitKey key{textRevision_,
                   metricsRevision,
                   fontSize,
                   minFontSize,
                   wrap,
                   bestFit,
                   {ppu.x > 0 ? r.width / ppu.x : 0, ppu.y > 0 ? r.height / ppu.y : 0}};
  // Revision 0 means nothing was fitted yet, so the first call lays out whatever the key holds.
  if (fitRevision_ == 0 || !(key == fitKey_)) {
    fitKey_ = key;
    fitted_ = FitText(runs_, {fontSize, bestFit ? minFontSize : 0, wrap, key.box}, metrics);
    ++fitRevision_;
  }
  return fitted_;
}

}  // namespace engine
