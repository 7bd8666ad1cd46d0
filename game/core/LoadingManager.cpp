/*
 * Switches scenes by making sure a loading canvas exists and then firing OnLoadScene with the
 * scene's name. The manager never loads a scene itself: the canvas hears the event and its screen
 * does the work. Other code reaches the manager through the OnGetLoadingManager event.
 */
#include "game/core/LoadingManager.h"

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/core/LoadingCanvas.h"
#include "game/core/events/GameFlowEvents.h"

namespace game {

void LoadingManager::OnEnable() {
  EventsManager::OnGetLoadingManager.Add(this, &LoadingManager::GetLoadingManager);
}

void LoadingManager::OnDisable() {
  EventsManager::OnGetLoadingManager.Remove(this, &LoadingManager::GetLoadingManager);
}

void LoadingManager::Start() { engine::DontDestroyOnLoad(&gameObject()); }

void LoadingManager::StartGameplay() { LoadVia(gameplaySceneName); }

void LoadingManager::HomeScene() { LoadVia(menuSceneName); }

void LoadingManager::RestartScene() { LoadVia(engine::SceneManager::ActiveSceneName()); }

// The canvas must come first: it subscribes to OnLoadScene when enabled, so an event fired earlier
// would not reach it.
void LoadingManager::LoadVia(std::string_view sceneName) {
  SetCanvas();
  EventsManager::DoFireOnLoadScene(sceneName);
}

void LoadingManager::SetCanvas() {
  if (loadingCanvas) return;
  // A scene load takes the canvas with it; the next call makes a fresh one.
  engine::GameObject* canvas = engine::Instantiate(engine::Resources::Load(canvasResPath));
  // A prefab that fails to instantiate and one without a LoadingCanvas both end as an empty
  // handle, so the single check below covers both.
  loadingCanvas.Reset(canvas ? canvas->GetComponent<LoadingCanvas>() : nullptr);
  if (!loadingCanvas) {
    EventsManager::DoFireOnDebug("Loading Canvas missing");
    return;
  }
  loadingCanvas->loadingDuration = loadingDuration;
  EventsManager::DoFireOnDebug("Loading Canvas Set");
}

}  // namespace game
