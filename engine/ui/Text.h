#pragma once
// A label. Its string is parsed into styled runs when set (rich-text markup, see RichText.h),
// so drawing reads ready runs. Labels let presses pass through unless told otherwise.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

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

  Text() : Graphic(Kind::Text) { raycastTarget = false; }

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  bool richText() const { return richText_; }
  void SetRichText(bool on);

  const std::vector<TextRun>& runs() const { return runs_; }
  // What a reader sees, markup removed.
  const std::string& plainText() const { return plain_; }

 private:
  void Parse();
  std::string text_;
  std::string plain_;
  std::vector<TextRun> runs_;
  bool richText_ = true;
};

}  // namespace engine
