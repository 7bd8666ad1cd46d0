#pragma once
// The price panel on the gameplay canvases, over a blocker that keeps taps from the rest of the
// screen while it is open.
namespace engine {
class GameObject;
}

namespace content {

// Adds the panel under the canvas; call it last so that the blocker covers the other controls.
void AddPricePanel(engine::GameObject& canvas);

}  // namespace content
