#pragma once
// The one loading manager of a run: survives scene loads and switches scenes behind the loading
// canvas, which it creates the first time it is needed in a scene.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class LoadingCanvas;

class LoadingManager : public engine::Component {
 public:
  std::string canvasResPath = "UI/Loading/LoadingCanvas";
  std::string gameplaySceneName = "Gameplay";
  std::string menuSceneName = "Menu";
  float loadingDuration = 0;
  engine::Handle<LoadingCanvas> loadingCanvas;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  LoadingManager* GetLoadingManager() { return this; }
  void StartGameplay();
  void HomeScene();
  void RestartScene();

 private:
  void SetCanvas();
  void LoadVia(std::string_view sceneName);
};

}  // namespace game
