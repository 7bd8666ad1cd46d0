// The loading manager and the loading canvas with its screen.
#include "game/core/Loading.h"

#include "content/Content.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/core/LoadingCanvas.h"
#include "game/core/LoadingManager.h"

namespace content {

namespace {

// About two seconds of filling at 60 frames a second.
constexpr float kFillSpeed = 40;

void BuildLoadingManager(engine::GameObject& root) {
  root.AddComponent<game::LoadingManager>()->loadingDuration = 2;
}

void BuildLoadingCanvas(engine::GameObject& root) {
  auto* canvas = root.AddComponent<game::LoadingCanvas>();
  engine::GameObject* screen = engine::World::Current().CreateObject("LoadingScreen", &root.transform());
  auto* loading = screen->AddComponent<game::Loading>();
  loading->loadScene = true;
  loading->SceneToLoad = "Gameplay";
  loading->fillSpeed = kFillSpeed;
  loading->instructions = Data().tips;
  screen->SetActive(false);
  canvas->screen.Reset(screen);
}

}  // namespace

void RegisterLoading() {
  engine::Resources::Register(kLoadingManagerPath, BuildLoadingManager);
  engine::Resources::Register(kLoadingCanvasPath, BuildLoadingCanvas);
}

}  // namespace content
