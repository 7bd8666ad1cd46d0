/*
 * Advances a bar by one step per LateUpdate and, once it is full, loads a scene or hides its own
 * object. Enabling the object restarts the whole run, so loadScene and SceneToLoad should be set
 * before that.
 */
#include "game/core/Loading.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/EventManager.h"
#include "game/core/TextTables.h"

namespace game {

namespace {
void Show(const engine::Handle<engine::Text>& label, std::string_view text) {
  if (label) label->SetText(text);
}
}  // namespace

void Loading::ShowProgress() {
  if (loadingSlider) loadingSlider->SetValue(progress);
}

void Loading::OnEnable() {
  filling = true;
  isSceneLoading = false;
  progress = 0;
  ShowProgress();
  Show(versionTxt, "v" + engine::Application::version);
  const int count = static_cast<int>(instructions.size());
  if (count > 2) insNumber = engine::Random::Range(0, count - 2);
  ShowTip();
  EventManager::UpdateText.Add(this, &Loading::ShowTip);
  engine::Time::SetTimeScale(1);
}

void Loading::OnDisable() { EventManager::UpdateText.Remove(this, &Loading::ShowTip); }

// insNumber is left alone here, so a call through UpdateText redraws the same tip in the new
// language. The size check matches OnEnable, which draws no number for two tips or fewer.
void Loading::ShowTip() {
  if (instructions.size() <= 2) return;
  Show(instructText, fmt::format("<color=#D95C40>{}</color> {}", Tr("Tip:"),
                                 TipText(instructions[static_cast<size_t>(insNumber)])));
}

void Loading::LateUpdate() {
  if (isSceneLoading) return;
  if (filling) {
    // The same step every frame, whatever the frame's length.
    progress = std::min(1.0f, progress + fillSpeed * (engine::Time::fixedDeltaTime() / 100));
    ShowProgress();
    Show(loadingTxt, fmt::format("{:.0f}%", progress * 100));
    // The return leaves the scene load to the next LateUpdate, after the last bar value has been
    // set.
    if (progress >= 0.99f) filling = false;
    return;
  }
  // Set before the load so that further LateUpdate calls do not request it again; OnEnable clears
  // it.
  isSceneLoading = true;
  engine::Time::SetTimeScale(1);
  if (loadScene)
    engine::SceneManager::LoadScene(SceneToLoad);
  else
    gameObject().SetActive(false);
}

}  // namespace game
