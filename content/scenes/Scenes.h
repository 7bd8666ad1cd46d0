/*
 * Names the two scenes and declares the function that registers them.
 */
#pragma once

namespace content {

inline constexpr const char* kMenuScene = "Menu";
inline constexpr const char* kGameplayScene = "Gameplay";

void RegisterScenes();

}  // namespace content
