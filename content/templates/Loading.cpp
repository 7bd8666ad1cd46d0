// The loading manager and the loading canvas with its screen.
#include "game/core/Loading.h"

#include "content/Content.h"
#include "content/templates/Templates.h"
#include "content/templates/UiBuilder.h"
#include "engine/core/Resources.h"
#include "game/core/LoadingCanvas.h"
#include "game/core/LoadingManager.h"
#include "game/core/TextTables.h"

namespace content {

using engine::Color;

namespace {

// About two seconds of filling at 60 frames a second.
constexpr float kFillSpeed = 40;
// Above every gameplay canvas.
constexpr int kLoadingSortingOrder = 100;

void BuildLoadingManager(engine::GameObject& root) {
  root.AddComponent<game::LoadingManager>()->loadingDuration = 2;
}

// Builds the screen under the canvas root, then hands its labels and bar to the Loading component,
// which holds references to them instead of finding them by name.
void BuildLoadingCanvas(engine::GameObject& root) {
  ui::MakeCanvas(root, kLoadingSortingOrder);
  auto* canvas = root.AddComponent<game::LoadingCanvas>();
  engine::GameObject& screen = ui::FullScreen(root, "LoadingScreen", Color::Hex(0x1E2A38));
  ui::Label(screen, "Title", {{0.5f, 0.62f}, {1400, 160}}, kGameTitle, 110);
  auto* loading = screen.AddComponent<game::Loading>();
  loading->loadScene = true;
  loading->SceneToLoad = "Gameplay";
  loading->fillSpeed = kFillSpeed;
  // The tips are read while the canvas is being built, so the RuntimeLanguageUpdater instance and
  // its tips table must exist by then.
  const game::LanguageDataSO& tips = game::RuntimeLanguageUpdater::instance()->loadingTipsDataSO;
  // Copies the English wording of each tip in table order; an empty table leaves no instructions.
  for (const game::LevelsTransData& tip : tips.levelsTransData())
    loading->instructions.emplace_back(tip.In(game::Languages::English));
  loading->loadingSlider.Reset(&ui::ProgressBar(screen, "ProgressBar", {{0.5f, 0.25f}, {1200, 36}}));
  // Shares the bar's anchor but is offset by 60 units, so it stays next to the bar at any screen
  // size. "0%" has no letters, so Label does not bind it for translation; the same goes for the
  // empty tip and version below.
  loading->loadingTxt.Reset(&ui::Label(screen, "Percent", {{0.5f, 0.25f}, {300, 60}, {0, 60}}, "0%", 40));
  loading->instructText.Reset(&ui::Label(screen, "Tip", {{0.5f, 0.14f}, {1500, 100}}, "", 36));
  loading->versionTxt.Reset(
      &ui::Label(screen, "Version", {{1, 0}, {300, 60}, {-170, 40}}, "", 30, engine::TextAnchor::LowerRight));
  // The screen starts hidden, and the canvas keeps the reference through which it can be reached
  // while inactive.
  screen.SetActive(false);
  canvas->screen.Reset(&screen);
}

}  // namespace

void RegisterLoading() {
  engine::Resources::Register(kLoadingManagerPath, BuildLoadingManager);
  engine::Resources::Register(kLoadingCanvasPath, BuildLoadingCanvas);
}

}  // namespace content
