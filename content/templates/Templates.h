#pragma once
// Registers every template under its resource path.
#include <functional>
#include <string>
#include <string_view>

#include "game/core/ClotheDataType.h"

namespace engine {
class GameObject;
class Light;
}  // namespace engine

namespace content {

inline constexpr const char* kGameTitle = "Thread & Till";

inline constexpr const char* kEnvironmentPath = "Gameplay/Environment/Environment";
inline constexpr const char* kLoadingManagerPath = "UI/Loading/Managers/LoadingManager";
inline constexpr const char* kLoadingCanvasPath = "UI/Loading/LoadingCanvas";
inline constexpr const char* kHudCanvasPath = "Gameplay/Hud/UI/HudCanvas";
inline constexpr const char* kHudManagerPath = "Gameplay/Hud/HudManager";
inline constexpr const char* kGenericCanvasPath = "Gameplay/UI/GenericCanvas";
inline constexpr const char* kCashNotePath = "Gameplay/Change/Cash";
inline constexpr const char* kCoinPath = "Gameplay/Change/Coin";
inline constexpr const char* kBatPath = "Gameplay/Player/Bat";
inline constexpr const char* kProductsFolder = "Gameplay/Items/Products/";

// The template of a garment or shoe type: the folder followed by the type's key name.
std::string ProductTemplatePath(game::ClotheDataType type);

void RegisterTemplates();
void RegisterEnvironment();
void RegisterLoading();
void RegisterProducts();
void RegisterCanvases();
void RegisterProps();

// The title screen of the menu scene.
void BuildMenuCanvas(engine::GameObject& root);
// The building, its street scenery and its lights, as the shop and the title screen show them;
// returns the sun.
engine::Light& BuildShopShell(engine::GameObject& root);
// A screen with one message and a Quit button, shown instead of the game when it cannot start.
void BuildNoticeCanvas(engine::GameObject& root, std::string_view message, std::function<void()> quit);

}  // namespace content
