#include "engine/ui/Text.h"

namespace engine {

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
  if (richText_) {
    runs_ = ParseRichText(text_);
  } else {
    runs_.clear();
    if (!text_.empty()) runs_.emplace_back().text = text_;
  }
  plain_ = PlainText(runs_);
}

}  // namespace engine
