#pragma once
// Creates the gameplay scene's canvases under the UI container and shows or hides them.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class GameplayCanvasManager;

class GameplayUIManager : public engine::Component {
 public:
  engine::Handle<engine::GameObject> uiContainer;

  std::string genericCanvasResPath = "Gameplay/UI/GenericCanvas";
  std::string hudCanvasResPath = "Gameplay/Hud/UI/HudCanvas";
  std::string topBarCanvasResPath = "Gameplay/UI/TopBarCanvas";
  std::string shopCanvasResPath = "Gameplay/UI/ShopCanvas";
  std::string settingCanvasResPath = "Gameplay/UI/SettingCanvas";

  engine::Handle<engine::GameObject> hudCanvas;
  engine::Handle<engine::GameObject> topBarCanvas;
  engine::Handle<engine::GameObject> shopCanvas;
  engine::Handle<engine::GameObject> settingCanvas;
  engine::Handle<engine::GameObject> genCanvasObject;
  engine::Handle<GameplayCanvasManager> genCanvas;

  // The canvases the player's parts need when they start: HUD, shop (hidden), top bar,
  // settings (hidden).
  void SpawnStartCanvases();
  // The gameplay canvases with their GameplayCanvasManager.
  void SpawnGenericCanvas();

  void SettingCanvasSetActive(bool status);
  void CashCanvasSetActive(bool status);

  // A copy of the template at path under container; null when no template has that path.
  engine::GameObject* SpawnObject(std::string_view path, engine::GameObject* container);
};

}  // namespace game
