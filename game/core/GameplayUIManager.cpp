/*
 * Instantiates canvas templates by resource path and keeps handles to them, through which the show
 * and hide methods work. Creation is split in two so that GameplayManager can create the player
 * between the start canvases and the generic one.
 */
#include "game/core/GameplayUIManager.h"

#include "engine/core/Resources.h"
#include "game/core/GameplayCanvasManager.h"

namespace game {

// A null container gives the copy no parent.
engine::GameObject* GameplayUIManager::SpawnObject(std::string_view path, engine::GameObject* container) {
  return engine::Instantiate(engine::Resources::Load(path), container ? &container->transform() : nullptr);
}

void GameplayUIManager::SpawnStartCanvases() {
  hudCanvas.Reset(SpawnObject(hudCanvasResPath, uiContainer.get()));
  shopCanvas.Reset(SpawnObject(shopCanvasResPath, uiContainer.get()));
  if (shopCanvas) shopCanvas->SetActive(false);
  topBarCanvas.Reset(SpawnObject(topBarCanvasResPath, uiContainer.get()));
  settingCanvas.Reset(SpawnObject(settingCanvasResPath, uiContainer.get()));
  if (settingCanvas) settingCanvas->SetActive(false);
}

void GameplayUIManager::SpawnGenericCanvas() {
  genCanvasObject.Reset(SpawnObject(genericCanvasResPath, uiContainer.get()));
  // Stays null when the canvas was not created or carries no GameplayCanvasManager.
  genCanvas.Reset(genCanvasObject ? genCanvasObject->GetComponent<GameplayCanvasManager>() : nullptr);
}

void GameplayUIManager::SettingCanvasSetActive(bool status) {
  if (settingCanvas) settingCanvas->SetActive(status);
}

// Switches the whole top bar, not a canvas for cash alone.
void GameplayUIManager::CashCanvasSetActive(bool status) {
  if (topBarCanvas) topBarCanvas->SetActive(status);
}

}  // namespace game
