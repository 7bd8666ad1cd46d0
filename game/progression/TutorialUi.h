#pragma once
// The tutorial's two panels. The welcome panel has two pages: the first button turns to the
// second, whose button starts the tutorial; the second page also offers to skip it (after a
// confirmation), for players who know the game. The congratulation panel's button goes on after
// the first customer has been served.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

namespace game {

class TutorialUi : public engine::Component {
 public:
  static constexpr int kWelcomeStep = 0;
  static constexpr int kCongratulationStep = 9;

  engine::Handle<engine::Button> welcomeBtn1, welcomeBtn2, congratulationBtn;
  engine::Handle<engine::GameObject> welcomeDesc1, welcomeDesc2;
  engine::Handle<engine::Button> skipBtn, skipYesBtn, skipNoBtn;
  engine::Handle<engine::GameObject> skipConfirm;

  void OnEnable() override;
  void OnDisable() override;

  // The step moves on from the panel's own step only, so a second tap cannot skip a step.
  void UpdateTutorial(int panelStep);
  void UpdateWelcomePanel();
  void AskToSkip();
  // Ends the tutorial as finishing it would.
  void SkipTutorial();
  void KeepTutorial();

 private:
  void Listen(const engine::Handle<engine::Button>& button, std::function<void()> fn);
  std::vector<std::pair<engine::Handle<engine::Button>, engine::ListenerId>> listeners_;
};

}  // namespace game
