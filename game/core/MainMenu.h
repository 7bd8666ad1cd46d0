#pragma once
// The title screen: Play (continues a stored game, if any), New game (after a confirmation,
// clears the stored progress and starts afresh) and Quit.
#include <functional>

#include "engine/core/Component.h"

namespace game {

class MainMenu : public engine::Component {
 public:
  std::function<void()> quit;  // leaves the application; Quit is not offered without it

  // A game has been started before (the first-run grant was given).
  static bool HasSave();
  // Clears the stored progress; settings (volumes, sensitivity, language, consent) stay.
  static void ClearProgress();

  void Play();
  void ConfirmNewGame();
  void Quit();
};

}  // namespace game
