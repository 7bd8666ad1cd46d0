/*
 * Connects the settings canvas to the stored settings. Start wires the buttons and sliders and
 * shows what is stored; from then on each setting's handler writes its new value to DB at once and
 * refreshes its label, and those for frame rate and render scale also apply the graphics settings.
 * The language label follows the UpdateText event instead, while the canvas is enabled.
 */
#include "game/settings/SettingsUI.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/core/DB.h"
#include "game/core/EventManager.h"
#include "game/core/GraphicsSettings.h"
#include "game/core/LanguageUpdater.h"
#include "game/settings/SFX.h"

namespace game {

namespace {

void Show(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Sets the slider to the stored value without raising its event, then runs the setter once so
// the label shows it and its listeners take it.
void Restore(SettingsUI& ui, engine::Slider* slider, float stored, void (SettingsUI::*setter)()) {
  if (!slider) return;
  engine::Handle<SettingsUI> self(&ui);
  // The value carried by the event is ignored: the setter reads the slider itself, so the same
  // function serves a moved slider and the direct call below.
  slider->onValueChanged.AddListener([self, setter](float) {
    if (self) (self.get()->*setter)();
  });
  slider->SetValueWithoutNotify(stored);
  (ui.*setter)();
}

}  // namespace

void SettingsUI::Start() {
  engine::Handle<SettingsUI> self(this);
  // The listeners hold a handle and test it, so a click that comes after this component is gone
  // does nothing. A button that is not set is passed over. Nothing removes these listeners, so
  // running Start twice would make each click act twice.
  auto wire = [self](const engine::Handle<engine::Button>& button, void (SettingsUI::*action)()) {
    if (button)
      button->onClick.AddListener([self, action] {
        if (self) (self.get()->*action)();
      });
  };
  // Save and the cross do the same: the settings were stored as they changed, so closing has
  // nothing left to write or undo.
  wire(buttonSave, &SettingsUI::OnSaveBtn);
  wire(crossbutton, &SettingsUI::OnSaveBtn);
  wire(shadowsBtn, &SettingsUI::ToggleShadows);
  wire(frameRateBtn, &SettingsUI::ToggleFrameRate);
  wire(languagesBtn, &SettingsUI::OpenLangPanel);
  wire(buttonPrivacyPolicy, &SettingsUI::OnPrivacyPolicy);
  wire(privacyCloseBtn, &SettingsUI::ClosePrivacyPolicy);
  ShowGraphics();
  ShowLanguage();
  Restore(*this, musicSlider.get(), DB::MusicVolume(), &SettingsUI::SetMusic);
  Restore(*this, sfxSlider.get(), DB::SfxVolume(), &SettingsUI::SetSFX);
  Restore(*this, sensitivitySlider.get(), DB::Sensitivity(), &SettingsUI::SetSensitivity);
  Restore(*this, renderScaleSlider.get(), static_cast<float>(DB::RenderScale()), &SettingsUI::SetRenderScale);
}

void SettingsUI::OnEnable() {
  EventManager::UpdateText.Add(this, &SettingsUI::ShowLanguage);
  ShowLanguage();  // chosen while the canvas was closed
}

void SettingsUI::OnDisable() { EventManager::UpdateText.Remove(this, &SettingsUI::ShowLanguage); }

// Like the other slider setters, it also runs once from Restore, so a call does not mean that the
// value has changed.
void SettingsUI::SetMusic() {
  if (!musicSlider) return;
  DB::SetMusicVolume(musicSlider->value());
  Show(musicTxt, VolumeText(musicSlider->value()));
}

void SettingsUI::SetSFX() {
  if (!sfxSlider) return;
  DB::SetSfxVolume(sfxSlider->value());
  Show(sfxTxt, VolumeText(sfxSlider->value()));
}

void SettingsUI::SetSensitivity() {
  if (!sensitivitySlider) return;
  DB::SetSensitivity(sensitivitySlider->value());
  Show(sensTxt, SensitivityText(sensitivitySlider->value()));
}

void SettingsUI::ToggleShadows() {
  DB::SetShadows(!DB::Shadows());
  // The labels are read back from DB, so this has to follow the write.
  ShowGraphics();
  PlaySfx(&SFX::click_clip);
}

void SettingsUI::ToggleFrameRate() {
  // A stored cap other than the full rate, whatever it is, switches to the full rate.
  DB::SetFrameRateCap(DB::FrameRateCap() == DB::kFullFrameRate ? DB::kLowFrameRate : DB::kFullFrameRate);
  ApplyGraphicsSettings();
  ShowGraphics();
  PlaySfx(&SFX::click_clip);
}

void SettingsUI::SetRenderScale() {
  if (!renderScaleSlider) return;
  // Stored as a whole percentage: 74.6 on the slider becomes 75. The label below reads the store
  // back, so it shows the value kept and not the slider's position.
  DB::SetRenderScale(static_cast<int>(std::lround(renderScaleSlider->value())));
  ApplyGraphicsSettings();
  Show(renderScaleTxt, fmt::format("{}%", DB::RenderScale()));
}

void SettingsUI::ShowGraphics() {
  SetTranslatedText(shadowsTxt, DB::Shadows() ? "On" : "Off");
  SetTranslatedText(frameRateTxt, "{0} FPS", {std::to_string(DB::FrameRateCap())});
}

void SettingsUI::ShowLanguage() { Show(languageTxt, std::string(Info(CurrentLanguage()).name)); }

void SettingsUI::OpenLangPanel() {
  if (!langPanel) return;
  langPanel->SetActive(true);
  PlaySfx(&SFX::click_clip);
}

void SettingsUI::OnPrivacyPolicy() {
  if (!privacyPanel) return;
  privacyPanel->SetActive(true);
  PlaySfx(&SFX::click_clip);
}

// Unlike opening, closing plays its click even when there is no panel.
void SettingsUI::ClosePrivacyPolicy() {
  if (privacyPanel) privacyPanel->SetActive(false);
  PlaySfx(&SFX::click_clip);
}

void SettingsUI::OnSaveBtn() {
  Close();
  PlaySfx(&SFX::click_clip);
}

// The canvas is only switched off, not destroyed, so its wiring and slider positions are still
// there when it is switched on again.
void SettingsUI::Close() { gameObject().SetActive(false); }

// Expects a fraction and rounds to a whole percentage: 0.756 gives "76%".
std::string SettingsUI::VolumeText(float volume) { return fmt::format("{:.0f}%", volume * 100); }

// One decimal, for the label only: 1.26 reads "1.3", while SetSensitivity passes the unrounded
// value to DB.
std::string SettingsUI::SensitivityText(float sensitivity) { return fmt::format("{:.1f}", sensitivity); }

}  // namespace game
