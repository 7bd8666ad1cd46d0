#pragma once
// Helpers for building canvases in code. Positions and sizes are in reference units
// (1920 x 1080); an anchor is a point of the parent as a fraction of it, (0.5, 0.5) its centre.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content::ui {

struct Place {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 size;
  engine::Vec2 position{};
};

// Makes a template root a screen canvas.
void MakeCanvas(engine::GameObject& root, int sortingOrder);
// Keeps a canvas or a panel as designed when the player reads right to left (every other
// rectangle is mirrored then): only its place mirrors.
void KeepLeftToRight(engine::GameObject& object);
// A rectangle with an image; `stretch` fills the parent instead of using the place.
engine::GameObject& Panel(engine::GameObject& parent, std::string name, const Place& place,
                          engine::Color color);
engine::GameObject& FullScreen(engine::GameObject& parent, std::string name, engine::Color color);
// A label that shrinks to fit its place (best fit, down to half its size). A text with words is a
// fixed label in the player's language: it needs its entry in content/data/texts/labels.json.
engine::Text& Label(engine::GameObject& parent, std::string name, const Place& place, std::string_view text,
                    float fontSize = 40, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// Fills the placeholders of a fixed label made of a text and figures ("Shop section {0}").
void FillIn(engine::Text& label, std::vector<std::string> values);
// A coloured button with a centred caption (its child "Label").
engine::Button& Button(engine::GameObject& parent, std::string name, const Place& place,
                       std::string_view caption, engine::Color color = engine::Color::Hex(0x2E7D32));
// A draggable slider: a track with a fill up to the value and a handle at it.
engine::Slider& Slider(engine::GameObject& parent, std::string name, const Place& place);
// A bar from 0 to 1 with a fill; not draggable.
engine::Slider& ProgressBar(engine::GameObject& parent, std::string name, const Place& place);

}  // namespace content::ui
