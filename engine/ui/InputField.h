#pragma once
// A text input. A tap focuses it; the front end then feeds typed text (UiSystem::TypeText),
// and a tap elsewhere or Submit ends the editing. Typed characters that the content type does
// not allow, or that would pass the character limit, are refused; text set from code is
// limited the same way.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

class InputField : public Widget {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber };

  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // in characters (code points); 0 is no limit
  bool interactable = true;
  Handle<Text> textComponent;   // shows the text
  Handle<Graphic> placeholder;  // shown while the text is empty

  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text (limited as typing is) and raises onValueChanged when it changed.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  bool isFocused() const { return focused_; }

  void Start() override;
  void OnPointerClick(const PointerEvent&) override;
  // Called by the UI system for the focused field.
  void Type(std::string_view utf8);
  void Backspace();
  void Submit();
  void SetFocused(bool focused);

 private:
  std::string Limit(std::string_view text) const;
  bool Change(std::string next, bool notify);
  void Show();
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
