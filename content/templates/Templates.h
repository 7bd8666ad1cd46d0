#pragma once
// Registers every template under its resource path.
#include <string>

#include "game/core/ClotheDataType.h"

namespace content {

inline constexpr const char* kEnvironmentPath = "Gameplay/Environment/Environment";
inline constexpr const char* kLoadingManagerPath = "UI/Loading/Managers/LoadingManager";
inline constexpr const char* kLoadingCanvasPath = "UI/Loading/LoadingCanvas";
inline constexpr const char* kProductsFolder = "Gameplay/Items/Products/";

// The template of a garment or shoe type: the folder followed by the type's key name.
std::string ProductTemplatePath(game::ClotheDataType type);

void RegisterTemplates();
void RegisterEnvironment();
void RegisterLoading();
void RegisterProducts();

}  // namespace content
