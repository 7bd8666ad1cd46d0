#pragma once
// A label. Its string is parsed into styled runs when set (rich-text markup, see RichText.h),
// so drawing reads ready runs. Labels let presses pass through unless told otherwise.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextFit.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  float fontSize = 36;  // reference units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;  // break lines at the rectangle's width; otherwise overflow
  // Shrink, down to minFontSize, until the text fits its rectangle without cutting a word.
  bool bestFit = false;
  float minFontSize = 14;

  Text() : Graphic(Kind::Text) { raycastTarget = false; }

  // The alignment as drawn: left and right trade places where the layout is mirrored.
  TextAnchor shownAlignment() const;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  bool richText() const { return richText_; }
  void SetRichText(bool on);

  const std::vector<TextRun>& runs() const { return runs_; }
  // What a reader sees, markup removed.
  const std::string& plainText() const { return plain_; }

  // The text laid out in its latest rectangle with the given metrics (usually the UI's, see
  // UiSystem::textMetrics): its size after best fit and its lines. Kept until the text, the
  // settings, the rectangle or the metrics change; `revision` tells when it was redone.
  const FittedText& Fit(const TextMetrics& metrics, std::uint64_t metricsRevision) const;
  std::uint64_t fitRevision() const { return fitRevision_; }

 private:
  void Parse();
  std::string text_;
  std::string plain_;
  std::vector<TextRun> runs_;
  bool richText_ = true;

  struct FitKey {
    std::uint64_t textRevision = 0, metricsRevision = 0;
    float fontSize = 0, minFontSize = 0;
    bool wrap = false, bestFit = false;
    Vec2 box;
    bool operator==(const FitKey&) const = default;
  };
  std::uint64_t textRevision_ = 1;
  mutable FitKey fitKey_;
  mutable FittedText fitted_;
  mutable std::uint64_t fitRevision_ = 0;
};

}  // namespace engine
