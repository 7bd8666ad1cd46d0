#pragma once
// Brings a widget inside a scroll list into view the way a finger does: by dragging the list.
#include <string>

namespace engine {
class GameObject;
class UiDriver;
}  // namespace engine

namespace sim {

// True once the widget shows whole inside its list's viewport (at once for a widget in no list);
// false with the reason when the list cannot be dragged far enough.
bool ScrollIntoView(engine::UiDriver& driver, engine::GameObject& widget, std::string& error);

}  // namespace sim
