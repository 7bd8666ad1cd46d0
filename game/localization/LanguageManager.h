#pragma once
// The language panel: a button per language, the chosen one marked, and a confirm button. It opens
// by itself at the very first start, once only whether or not a language is confirmed, and from
// the settings. Confirming stores the language and every label follows at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/core/LanguageUpdater.h"

namespace game {

class LanguageManager : public engine::Component {
 public:
  engine::Handle<engine::GameObject> langSelectPanel, loadingPanel;
  // Button i selects language i; its child "Mark" shows that it is the one chosen.
  std::vector<engine::Handle<engine::Button>> languageButtons;
  engine::Handle<engine::Button> confirmBtn;
  // Refreshed on confirming even while they are hidden.
  std::vector<engine::Handle<LanguageUpdater>> enabledLangTexts;
  int currentLanguage = 0;
  bool isloading = false;  // the panel sits on the loading screen, which it hides while open

  void Start() override;
  void SetLanguage(int value, bool useSound);
  void UpdateLanguage();
};

}  // namespace game
