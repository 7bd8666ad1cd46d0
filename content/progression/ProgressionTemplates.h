#pragma once
// The top bar of the gameplay screen and the tutorial.
#include "engine/core/GameObject.h"

namespace content {

inline constexpr const char* kTopBarCanvasPath = "Gameplay/UI/TopBarCanvas";
inline constexpr const char* kTutorialManagerPath = "Gameplay/UI/Tutorial/TutorialManager";

void RegisterProgression();
void RegisterTutorial();

// The button pulses while the tutorial is at stepId.
void AddTutorialPulse(engine::GameObject& button, int stepId);
// The tutorial's pointer at a widget of the shop screen, hidden until the tutorial shows it.
engine::GameObject& AddTutorialHand(engine::GameObject& widget);

}  // namespace content
