#pragma once
// The settings canvas: music, effect and look-sensitivity sliders with their value labels, and
// the buttons that close it; graphics rows choose the render scale and switch the shadows and the
// frame-rate cap. Every change is stored and applied at once (music sources, effects, the
// player's look, the drawn scene, the sun, the game loop); closing only hides the canvas.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class SettingsUI : public engine::Component {
 public:
  // Any part may be missing; it is skipped.
  engine::Handle<engine::Slider> musicSlider, sfxSlider, sensitivitySlider;
  engine::Handle<engine::Text> musicTxt, sfxTxt, sensTxt;
  engine::Handle<engine::Slider> renderScaleSlider;  // whole per cents
  engine::Handle<engine::Text> renderScaleTxt;
  engine::Handle<engine::Button> buttonSave, crossbutton;
  // Each shows its current state on its label.
  engine::Handle<engine::Button> shadowsBtn, frameRateBtn;
  engine::Handle<engine::Text> shadowsTxt, frameRateTxt;
  // The language panel opened by the language button, which shows the current language's name.
  engine::Handle<engine::GameObject> langPanel;
  engine::Handle<engine::Button> languagesBtn;
  engine::Handle<engine::Text> languageTxt;
  // The game's own privacy page, shown in the game in the player's language.
  engine::Handle<engine::Button> buttonPrivacyPolicy, privacyCloseBtn;
  engine::Handle<engine::GameObject> privacyPanel;

  // Wires the buttons and sliders, then shows and re-applies the stored values.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetMusic();
  void SetSFX();
  void SetSensitivity();
  void SetRenderScale();
  void ToggleShadows();
  void ToggleFrameRate();  // between the full and the low cap
  void OnSaveBtn();        // closes with a click; the values are stored already
  void OnPrivacyPolicy();
  void ClosePrivacyPolicy();
  void OpenLangPanel();
  void Close();

  static std::string VolumeText(float volume);            // 0.35 reads "35%"
  static std::string SensitivityText(float sensitivity);  // 1.3 reads "1.3"

 private:
  void ShowGraphics();
  void ShowLanguage();
};

}  // namespace game
