#pragma once
// The interface's icons: our own vector shapes, drawn white on clear once at start-up and tinted
// by the image that shows them.
#include <memory>

#include "content/templates/UiBuilder.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"

namespace content {

enum class Icon { Run, Jump, Crouch, Use, Throw, Cash, Energy, Star, Place, Take };
inline constexpr int kIconCount = 10;

// The icon's picture, square, shared by every image that shows it.
const std::shared_ptr<const engine::Picture>& IconPicture(Icon icon);

// An image of the icon as a child of `parent`; it takes no taps.
engine::Image& AddIcon(engine::GameObject& parent, Icon icon, const ui::Place& place,
                       engine::Color color = engine::Color::White());

}  // namespace content
