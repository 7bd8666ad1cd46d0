#pragma once
// The title screen: Play (continues a stored game, if any), New game (after a confirmation,
// clears the stored progress and starts afresh) and Quit.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class MainMenu : public engine::Component {
 public:
  std::function<void()> quit;  // leaves the application; Quit is not offered without it

  engine::Handle<engine::Button> playBtn, newGameBtn, quitBtn, confirmYesBtn, confirmNoBtn;
  engine::Handle<engine::Text> playLabel;           // "Continue" when a game is stored
  engine::Handle<engine::GameObject> confirmPanel;  // "Start a new game?"

  void Start() override;

  // A game has been started before (the first-run grant was given).
  static bool HasSave();
  // Clears the stored progress; settings (volumes, sensitivity, language, consent) stay.
  static void ClearProgress();

  void Play();
  void AskNewGame();
  void ConfirmNewGame();
  void Quit();
};

}  // namespace game
