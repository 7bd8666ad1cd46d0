/*
 * Turns taps on the tutorial's buttons into changes of the stored step or of the parts shown.
 * OnEnable attaches a listener to each assigned button and OnDisable detaches them from the same
 * list. To move on, the code only writes the step to DB.
 */
#include "game/progression/TutorialUi.h"

#include "game/core/DB.h"
#include "game/core/GameplayManager.h"
#include "game/settings/SFX.h"

namespace game {

namespace {
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void Show(const engine::Handle<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}
}  // namespace

void TutorialUi::Listen(const engine::Handle<engine::Button>& button, std::function<void()> fn) {
  // The id is kept beside its button because removal needs both.
  if (button) listeners_.emplace_back(button, button->onClick.AddListener(std::move(fn)));
}

void TutorialUi::OnEnable() {
  Listen(welcomeBtn1, [this] { UpdateWelcomePanel(); });
  Listen(welcomeBtn2, [this] { UpdateTutorial(kWelcomeStep); });
  Listen(congratulationBtn, [this] { UpdateTutorial(kCongratulationStep); });
  Listen(skipBtn, [this] { AskToSkip(); });
  Listen(skipYesBtn, [this] { SkipTutorial(); });
  Listen(skipNoBtn, [this] { KeepTutorial(); });
}

void TutorialUi::OnDisable() {
  for (auto& [button, id] : listeners_)
    if (button) button->onClick.RemoveListener(id);
  listeners_.clear();
}

void TutorialUi::UpdateTutorial(int panelStep) {
  // The welcome button turns 0 into 1 and the congratulation button 9 into 10. A second welcome
  // tap finds 1, not 0, and only clicks.
  if (DB::TutorialStep() == panelStep) DB::SetTutorialStep(panelStep + 1);
  PlaySfx(&SFX::click_clip);
}

void TutorialUi::UpdateWelcomePanel() {
  Show(welcomeBtn1, false);
  Show(welcomeDesc1, false);
  Show(welcomeBtn2, true);
  Show(welcomeDesc2, true);
  Show(skipBtn, true);
  PlaySfx(&SFX::click_clip);
}

void TutorialUi::AskToSkip() {
  Show(skipConfirm, true);
  PlaySfx(&SFX::click_clip);
}

void TutorialUi::SkipTutorial() {
  Show(skipConfirm, false);
  PlaySfx(&SFX::click_clip);
  // A step already past the last is left alone, so skipping never moves the stored step back.
  if (DB::TutorialStep() <= GameplayManager::kLastTutorialStep)
    DB::SetTutorialStep(GameplayManager::kLastTutorialStep + 1);
}

void TutorialUi::KeepTutorial() {
  Show(skipConfirm, false);
  PlaySfx(&SFX::click_clip);
}

}  // namespace game
