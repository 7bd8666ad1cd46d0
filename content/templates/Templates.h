#pragma once
// Registers every template under its resource path.

namespace content {

inline constexpr const char* kEnvironmentPath = "Gameplay/Environment/Environment";
inline constexpr const char* kLoadingManagerPath = "UI/Loading/Managers/LoadingManager";
inline constexpr const char* kLoadingCanvasPath = "UI/Loading/LoadingCanvas";

void RegisterTemplates();
void RegisterEnvironment();
void RegisterLoading();

}  // namespace content
