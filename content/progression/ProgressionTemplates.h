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
// A pointing hand of the tutorial over the widget, hidden until the tutorial shows it, moved
// `across` reference pixels to the right.
engine::GameObject& AddTutorialHand(engine::GameObject& widget, float across = 0);

}  // namespace content
