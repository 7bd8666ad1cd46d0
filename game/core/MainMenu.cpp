/*
 * Runs the title screen's buttons and decides between continuing and starting over. Both paths
 * enter gameplay through Play, which asks for the loading manager by event; a new game first
 * empties the preference store, keeping the settings.
 */
#include "game/core/MainMenu.h"

#include "engine/prefs/PrefsStore.h"
#include "game/core/DB.h"
#include "game/core/GraphicsSettings.h"
#include "game/core/LanguageUpdater.h"
#include "game/core/LoadingManager.h"
#include "game/core/events/GameFlowEvents.h"

namespace game {

// Only the key's presence counts, not its value, so a stored balance of 0 is still a save.
bool MainMenu::HasSave() { return engine::Prefs().HasKey(DB::kFreeCurrencyKey); }

// Settings share the store with progress, so they are read into locals before DeleteAll and
// written back after it. A new setting must be added to both halves, or a new game resets it.
void MainMenu::ClearProgress() {
  const float sfx = DB::SfxVolume(), music = DB::MusicVolume(), sensitivity = DB::Sensitivity();
  const bool shadows = DB::Shadows();
  const int frameRateCap = DB::FrameRateCap(), renderScale = DB::RenderScale();
  const int language = DB::LanguageID(), languageChosen = DB::FirstLanguageSelection(),
            consent = DB::UserConsent();
  engine::Prefs().DeleteAll();
  DB::SetSfxVolume(sfx);
  DB::SetMusicVolume(music);
  DB::SetSensitivity(sensitivity);
  DB::SetShadows(shadows);
  DB::SetFrameRateCap(frameRateCap);
  DB::SetRenderScale(renderScale);
  DB::SetLanguageID(language);
  DB::SetFirstLanguageSelection(languageChosen);
  DB::SetUserConsent(consent);
  engine::Prefs().Flush();
}

void MainMenu::Start() {
  ApplyGraphicsSettings();  // the title's shop behind the menu is drawn at the stored scale
  if (playLabel) SetTranslatedText(*playLabel, HasSave() ? "Continue" : "Play");
  if (quitBtn) quitBtn->gameObject().SetActive(static_cast<bool>(quit));
  if (confirmPanel) confirmPanel->SetActive(false);
  // Buttons left unwired are skipped, so a menu without some of them still starts.
  auto wire = [](const engine::Handle<engine::Button>& button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
  };
  wire(playBtn, [this] { Play(); });
  wire(newGameBtn, [this] { AskNewGame(); });
  wire(quitBtn, [this] { Quit(); });
  wire(confirmYesBtn, [this] { ConfirmNewGame(); });
  wire(confirmNoBtn, [this] {
    if (confirmPanel) confirmPanel->SetActive(false);
  });
}

void MainMenu::AskNewGame() {
  if (confirmPanel) confirmPanel->SetActive(true);
}

// Does nothing when no loading manager answers the event.
void MainMenu::Play() {
  if (LoadingManager* loading = EventsManager::DoFireGetLoadingManager()) loading->StartGameplay();
}

// Clearing comes before the scene switch so that gameplay starts from the emptied store.
void MainMenu::ConfirmNewGame() {
  ClearProgress();
  Play();
}

void MainMenu::Quit() {
  if (quit) quit();
}

}  // namespace game
