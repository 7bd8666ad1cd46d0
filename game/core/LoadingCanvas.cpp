/*
 * Turns an OnLoadScene announcement into a visible loading screen. It hands the scene name to the
 * screen's Loading component and activates the screen, and that component does the loading itself.
 */
#include "game/core/LoadingCanvas.h"

#include <string>

#include "engine/core/Wired.h"
#include "game/core/Loading.h"
#include "game/core/events/GameFlowEvents.h"

namespace game {

void LoadingCanvas::OnEnable() { EventsManager::OnLoadScene.Add(this, &LoadingCanvas::LoadScene); }

void LoadingCanvas::OnDisable() { EventsManager::OnLoadScene.Remove(this, &LoadingCanvas::LoadScene); }

void LoadingCanvas::LoadScene(std::string_view sceneName) {
  RETURN_IF_UNWIRED(screen);
  // The screen loads the announced scene, so the same canvas serves every scene change.
  if (Loading* loading = screen->GetComponent<Loading>()) {
    loading->loadScene = true;
    // Copied because the view need not outlive this call, while the load happens many frames
    // later.
    loading->SceneToLoad = std::string(sceneName);
  }
  screen->SetActive(true);
  EventsManager::DoFireOnDebug("Loading for Scene " + std::string(sceneName) + " has Started.");
}

// Leaves loadScene as it stands; while that is false, the full bar just hides the screen.
void LoadingCanvas::LoadSceneFake() {
  if (screen) screen->SetActive(true);
  EventsManager::DoFireOnDebug("Fake Loading has Started.");
}

}  // namespace game
