#pragma once
// The settings canvas of the gameplay screen.
namespace content {

inline constexpr const char* kSettingCanvasPath = "Gameplay/UI/SettingCanvas";

void RegisterSettings();

}  // namespace content
