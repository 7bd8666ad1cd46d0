/*
 * Builds canvas widgets from nested rectangles, each placed by an anchor, a size and an offset.
 * Rect creates the object, Panel adds an image to it, and the buttons, sliders and full-screen
 * backgrounds start from a Panel and adjust its look. Label adds text instead and binds it for
 * translation if it contains words. FillIn works only on labels bound that way.
 */
#include "content/templates/UiBuilder.h"

#include <algorithm>
#include <cctype>

#include "content/templates/UiStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LanguageUpdater.h"

namespace content::ui {

using engine::GameObject;

namespace {
GameObject& Rect(GameObject& parent, std::string name, const Place& place) {
  GameObject* o = engine::NewUiObject(std::move(name), &parent.transform());
  o->GetComponent<engine::RectTransform>()->AnchorAt(place.anchor, place.size, place.position);
  return *o;
}
// Words are translated; figures and signs ("0.00", "+", "00:00") read the same everywhere.
bool HasLetter(std::string_view text) {
  // Goes byte by byte, not by character: the trailing bytes of a UTF-8 character are below 0xC3
  // and are skipped like signs. So "0%" has no letter, while "é" (0xC3 0xA9) has one.
  for (size_t i = 0; i < text.size(); ++i) {
    // Unsigned, because isalpha is undefined for negative values and plain char may be signed.
    const auto c = static_cast<unsigned char>(text[i]);
    if (std::isalpha(c)) return true;
    // Past ASCII, every script but the Latin-1 signs (×, ÷) and the symbol blocks (arrows,
    // dingbats, emoji), which start with these lead bytes.
    if (c < 0xC3) continue;
    // Reads ahead only within the text; a lead byte at the very end gets 0 and is judged by
    // itself.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c == 0xC3 && (next == 0x97 || next == 0xB7)) continue;
    if (c == 0xE2 || c == 0xF0) continue;
    return true;
  }
  return false;
}
}  // namespace

void MakeCanvas(GameObject& root, int sortingOrder) {
  // A root that already has a rectangle keeps it, so it is not given a second one.
  if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
}

void KeepLeftToRight(GameObject& object) { engine::RectOf(object).keepsLeftToRight = true; }

GameObject& Panel(GameObject& parent, std::string name, const Place& place, engine::Color color) {
  GameObject& o = Rect(parent, std::move(name), place);
  auto* image = o.AddComponent<engine::Image>();
  image->color = color;
  image->cornerRadius = style::kPanelCorner;
  image->shadow = color.a >= 0.8f;  // solid panels stand off the scene; glass ones lie on it
  return o;
}

GameObject& FullScreen(GameObject& parent, std::string name, engine::Color color) {
  // The empty place has no size; Stretch then makes the rectangle fill the parent.
  GameObject& o = Panel(parent, std::move(name), {}, color);
  o.GetComponent<engine::RectTransform>()->Stretch();
  auto* image = o.GetComponent<engine::Image>();
  image->cornerRadius = 0;
  image->shadow = false;
  return o;
}

engine::Text& Label(GameObject& parent, std::string name, const Place& place, std::string_view text,
                    float fontSize, engine::TextAnchor alignment) {
  auto* label = Rect(parent, std::move(name), place).AddComponent<engine::Text>();
  label->fontSize = fontSize;
  label->alignment = alignment;
  // Translations and prices vary in length: shrink rather than overflow or cut a word.
  label->bestFit = true;
  // Half the size but no less than 12: 40 may shrink to 20, and 20 to 12 rather than 10.
  label->minFontSize = std::max(12.0f, fontSize * 0.5f);
  label->SetText(text);
  // Only the text given here decides. A label that starts empty or with figures is not bound, even
  // if words are set on it later.
  if (HasLetter(text)) game::LanguageUpdater::BindLabel(*label);
  return *label;
}

void FillIn(engine::Text& label, std::vector<std::string> values) {
  // A label without an updater is left as it is, and the values are dropped.
  if (auto* updater = label.gameObject().GetComponent<game::LanguageUpdater>())
    updater->SetArgs(std::move(values));
}

engine::Button& Button(GameObject& parent, std::string name, const Place& place, std::string_view caption,
                       engine::Color color) {
  GameObject& o = Panel(parent, std::move(name), place, color);
  auto* image = o.GetComponent<engine::Image>();
  image->cornerRadius = style::kButtonCorner;
  // Set again because Panel gives a see-through colour no shadow, and a button has one whatever
  // its colour.
  image->shadow = true;
  // The caption covers the whole button and its size follows the height: a button 100 high gets
  // text of 45.
  Label(o, "Label", {{0.5f, 0.5f}, place.size}, caption, place.size.y * 0.45f);
  return *o.AddComponent<engine::Button>();
}

engine::Slider& Slider(GameObject& parent, std::string name, const Place& place) {
  GameObject& track = Panel(parent, std::move(name), place, engine::Color::Hex(0x37474F));
  GameObject& fill = Panel(track, "Fill", {}, engine::Color::Hex(0x43A047));
  fill.GetComponent<engine::RectTransform>()->Stretch();
  // The handle is 36 units taller than the track, so a track 20 high gets a handle 56 high that is
  // easier to grab.
  GameObject& handle = Panel(track, "Handle", {{0, 0.5f}, {44, place.size.y + 36}}, engine::Color::White());
  auto* slider = track.AddComponent<engine::Slider>();
  // The slider moves these two rectangles, so both are built before it is connected to them.
  slider->fillRect.Reset(fill.GetComponent<engine::RectTransform>());
  slider->handleRect.Reset(handle.GetComponent<engine::RectTransform>());
  return *slider;
}

engine::Slider& ProgressBar(GameObject& parent, std::string name, const Place& place) {
  GameObject& bar = Panel(parent, std::move(name), place, style::kSurfaceRaised);
  bar.GetComponent<engine::Image>()->shadow = false;
  GameObject& fill = Panel(bar, "Fill", {}, engine::Color::Hex(0xD95C40));
  fill.GetComponent<engine::Image>()->shadow = false;
  engine::RectOf(fill).Stretch();  // the bar's height; the slider sets how far along it reaches
  auto* slider = bar.AddComponent<engine::Slider>();
  // With no handle and no interaction, the value changes only from code.
  slider->interactable = false;
  slider->fillRect.Reset(fill.GetComponent<engine::RectTransform>());
  return *slider;
}

}  // namespace content::ui
