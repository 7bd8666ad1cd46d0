#pragma once
// The top bar of the gameplay screen.
namespace content {

inline constexpr const char* kTopBarCanvasPath = "Gameplay/UI/TopBarCanvas";

void RegisterProgression();

}  // namespace content
