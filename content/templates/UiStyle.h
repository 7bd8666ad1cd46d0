#pragma once
// The interface's one look: its palette, its type scale (sizes in reference pixels at 1080 high)
// and its corners. The UI builder applies the corners and shadows; canvases take their colours
// and sizes from here.
#include "engine/core/Math.h"

namespace content::ui::style {

using engine::Color;

// Palette: dark slate surfaces, warm light text, one green for going on, one red for stopping.
inline constexpr Color kSurface = Color::Hex(0x263238, 0.92f);
inline constexpr Color kSurfaceRaised = Color::Hex(0x37474F);
inline constexpr Color kGlass = Color::Hex(0x1C2630, 0.42f);  // over the shop: the controls
inline constexpr Color kAccept = Color::Hex(0x2E7D32);
inline constexpr Color kWarn = Color::Hex(0xC62828);
inline constexpr Color kNeutral = Color::Hex(0x455A64);
inline constexpr Color kAdvert = Color::Hex(0x6A1B9A);  // a button that shows an advert
inline constexpr Color kText = Color::Hex(0xFAF7F2);
inline constexpr Color kTextDim = Color::Hex(0xB0BEC5);

// Type scale. Body text is never under 28 pixels on a 1080-high screen.
inline constexpr float kTitle = 96;
inline constexpr float kHeading = 56;
inline constexpr float kBody = 40;
inline constexpr float kSmallest = 28;

// Corners: panels and buttons rounded, round controls a circle.
inline constexpr float kPanelCorner = 22;
inline constexpr float kButtonCorner = 18;
inline constexpr float kRound = 10000;  // any radius past half the side draws a circle or a pill

}  // namespace content::ui::style
