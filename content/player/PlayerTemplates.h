#pragma once
// The first-person player and its controls canvas.
namespace engine {
class GameObject;
}
namespace game {
class ClotheData;
}

namespace content {

inline constexpr const char* kPlayerPath = "Gameplay/Player/Player";
inline constexpr const char* kControlsCanvasPath = "Gameplay/Player/UI/ControlsCanvas";

void RegisterPlayer();
void RegisterControlsCanvas();
// Puts the context buttons and their manager on the gameplay canvas being built.
void AddContextButtons(engine::GameObject& canvas);
// Makes a product template pickable into the carry stack and throwable.
void AddPickableParts(engine::GameObject& root, game::ClotheData& data);

}  // namespace content
