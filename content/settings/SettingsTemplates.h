#pragma once
// The settings canvas of the gameplay screen.
namespace engine {
class GameObject;
}

namespace content {

inline constexpr const char* kSettingCanvasPath = "Gameplay/UI/SettingCanvas";

void RegisterSettings();

// The language panel (hidden) under parent, its manager on host: the menu's canvas, whose start
// opens it at the very first start; or, with no host, on the panel itself, which starts when the
// settings first open it.
engine::GameObject& AddLanguagePanel(engine::GameObject& parent, engine::GameObject* host);

}  // namespace content
