/*
 * Keeps an input field's string within its content type and character limit, and shows it. Code
 * and typing both pass the whole new string through Limit; Change then stores it, refreshes the
 * label and placeholder through Show and, where asked, raises onValueChanged. Focus is requested
 * from the UI system rather than set here; SetFocused records the result and raises onEndEdit when
 * focus is lost.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

size_t CodePointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xe) return 3;
  if ((lead >> 3) == 0x1e) return 4;
  return 1;
}

bool Allowed(InputField::ContentType type, std::string_view text, std::string_view c) {
  using Type = InputField::ContentType;
  if (type == Type::Standard) return c != "\n" && c != "\r";
  if (c.size() != 1) return false;
  const char ch = c[0];
  if (ch >= '0' && ch <= '9') return true;
  // text is what Limit has accepted so far, not the raw input: as a number "a-5" becomes "-5",
  // while "1-5" becomes "15".
  if (ch == '-') return text.empty();
  if (ch == '.' && type == Type::DecimalNumber) return text.find('.') == std::string_view::npos;
  return false;
}

}  // namespace

std::string InputField::Limit(std::string_view typed) const {
  std::string out;
  int count = 0;
  for (size_t i = 0; i < typed.size();) {
    const size_t length = std::min(CodePointLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
    std::string_view c = typed.substr(i, length);
    i += length;
    // Counts accepted characters only, so refused ones use up no room.
    if (characterLimit > 0 && count >= characterLimit) break;
    if (!Allowed(contentType, out, c)) continue;
    out += c;
    ++count;
  }
  return out;
}

bool InputField::Change(std::string next, bool notify) {
  // A refused key rebuilds the same string and stops here, so listeners hear only real changes.
  if (next == text_) return false;
  text_ = std::move(next);
  Show();
  if (notify) onValueChanged.Invoke(text_);
  return true;
}

void InputField::SetText(std::string_view text) { Change(Limit(text), true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Change(Limit(text), false); }

void InputField::Start() {
  if (Text* t = textComponent.get()) t->SetRichText(false);
  Show();
}

void InputField::Show() {
  if (Text* t = textComponent.get()) t->SetText(text_);
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (interactable) UiSystem::Get().Focus(this);
}

void InputField::Type(std::string_view utf8) {
  if (!interactable) return;
  Change(Limit(text_ + std::string(utf8)), true);
}

void InputField::Backspace() {
  if (!interactable || text_.empty()) return;
  // Steps back over UTF-8 continuation bytes to the lead byte, so both bytes of é go together.
  size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xc0) == 0x80) --cut;
  Change(text_.substr(0, cut), true);
}

void InputField::Submit() { UiSystem::Get().Focus(nullptr); }

void InputField::SetFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  if (!focused) onEndEdit.Invoke(text_);
}

}  // namespace engine
