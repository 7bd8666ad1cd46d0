#pragma once
// Hands the stored graphics settings to the engine: the frame-rate cap and the render scale. Run
// as each scene starts and whenever one of them changes (the sun's shadows follow their event).
namespace game {

void ApplyGraphicsSettings();

}  // namespace game
