#include "game/core/MainMenu.h"

#include "engine/prefs/PrefsStore.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/LoadingManager.h"

namespace game {

bool MainMenu::HasSave() { return engine::Prefs().HasKey(DB::kFreeCurrencyKey); }

void MainMenu::ClearProgress() {
  const float sfx = DB::SfxVolume(), music = DB::MusicVolume(), sensitivity = DB::Sensitivity();
  const int language = DB::LanguageID(), languageChosen = DB::FirstLanguageSelection(),
            consent = DB::UserConsent();
  engine::Prefs().DeleteAll();
  DB::SetSfxVolume(sfx);
  DB::SetMusicVolume(music);
  DB::SetSensitivity(sensitivity);
  DB::SetLanguageID(language);
  DB::SetFirstLanguageSelection(languageChosen);
  DB::SetUserConsent(consent);
  engine::Prefs().Flush();
}

void MainMenu::Play() {
  if (LoadingManager* loading = EventsManager::DoFireGetLoadingManager()) loading->StartGameplay();
}

void MainMenu::ConfirmNewGame() {
  ClearProgress();
  Play();
}

void MainMenu::Quit() {
  if (quit) quit();
}

}  // namespace game
