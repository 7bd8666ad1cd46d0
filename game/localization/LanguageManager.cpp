/*
 * Splits choosing from confirming: a tap on a language button only moves currentLanguage and the
 * marks, and nothing is stored until the confirm button runs UpdateLanguage. Start wires both
 * kinds of button and marks the language already in use.
 */
#include "game/localization/LanguageManager.h"

#include "game/core/DB.h"
#include "game/localization/ChooseLanguage.h"
#include "game/settings/SFX.h"

namespace game {

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void LanguageManager::Start() {
  if (DB::FirstLanguageSelection() == 0) {
    Show(langSelectPanel, true);
    if (isloading) Show(loadingPanel, false);
    DB::SetFirstLanguageSelection(1);
  } else if (isloading) {
    Show(loadingPanel, true);
  }
  engine::Handle<LanguageManager> self(this);
  for (size_t i = 0; i < languageButtons.size(); ++i) {
    if (!languageButtons[i]) continue;
    languageButtons[i]->onClick.RemoveAllListeners();
    // The handle is captured instead of this, so a tap after the manager is gone does nothing.
    languageButtons[i]->onClick.AddListener([self, i] {
      if (self) self->SetLanguage(static_cast<int>(i), true);
    });
  }
  if (confirmBtn) {
    confirmBtn->onClick.RemoveAllListeners();
    confirmBtn->onClick.AddListener([self] {
      if (self) self->UpdateLanguage();
    });
  }
  SetLanguage(static_cast<int>(CurrentLanguage()), false);
}

// A value without a button clears the marks.
void LanguageManager::SetLanguage(int value, bool /*useSound*/) {
  currentLanguage = value;
  for (size_t i = 0; i < languageButtons.size(); ++i) {
    if (!languageButtons[i]) continue;
    if (engine::Transform* mark = languageButtons[i]->transform().Find("Mark"))
      mark->gameObject().SetActive(static_cast<int>(i) == value);
  }
}

void LanguageManager::UpdateLanguage() {
  // Checked before the cast; a value outside the range leaves the stored language as it was.
  if (currentLanguage >= 0 && currentLanguage < kLanguageCount)
    ChooseLanguage(static_cast<Languages>(currentLanguage));
  // Runs after ChooseLanguage, so these texts read the new language.
  for (const engine::Handle<LanguageUpdater>& text : enabledLangTexts)
    if (text) text->UpdateText();
  Show(langSelectPanel, false);
  if (isloading) Show(loadingPanel, true);
  PlaySfx(&SFX::click_clip);
}

}  // namespace game
