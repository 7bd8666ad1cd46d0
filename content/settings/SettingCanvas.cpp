// The settings canvas: a dimmed screen under a panel of three slider rows (caption, slider,
// value), two graphics rows (caption, a button showing the state it switches), the save button
// and the close cross. It covers the gameplay canvases while open.
#include "content/settings/SettingsTemplates.h"
#include "content/templates/UiBuilder.h"
#include "content/templates/UiStyle.h"
#include "engine/core/Resources.h"
#include "game/settings/SettingsUI.h"

namespace content {

using engine::GameObject;
namespace style = ui::style;

namespace {

constexpr int kSortingOrder = 20;  // over the gameplay canvases, under the loading screen
constexpr float kMinSensitivity = 0.2f;
constexpr float kMaxSensitivity = 3;

struct Row {
  engine::Slider* slider;
  engine::Text* value;
};

void AddCaption(GameObject& panel, const char* name, const char* caption, float y) {
  ui::Label(panel, std::string(name) + "Caption", {{0.5f, 1}, {300, 80}, {-330, y}}, caption, style::kBody,
            engine::TextAnchor::MiddleLeft)
      .color = style::kTextDim;
}

Row AddRow(GameObject& panel, const char* name, const char* caption, float y) {
  AddCaption(panel, name, caption, y);
  engine::Slider& slider = ui::Slider(panel, std::string(name) + "Slider", {{0.5f, 1}, {420, 30}, {30, y}});
  engine::Text& value = ui::Label(panel, std::string(name) + "Value", {{0.5f, 1}, {140, 80}, {350, y}}, "",
                                  style::kBody, engine::TextAnchor::MiddleRight);
  return {&slider, &value};
}

// A switch: its label shows the state it is in.
engine::Button& AddSwitch(GameObject& panel, const char* name, const char* caption, float y) {
  AddCaption(panel, name, caption, y);
  return ui::Button(panel, std::string(name) + "Btn", {{0.5f, 1}, {240, 90}, {100, y}}, "", style::kNeutral);
}

engine::Text* LabelOf(engine::Button& button) {
  return button.transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
}

void BuildSettingCanvas(GameObject& root) {
  ui::MakeCanvas(root, kSortingOrder);
  auto* settings = root.AddComponent<game::SettingsUI>();
  ui::FullScreen(root, "SettingsBlocker", engine::Color::Hex(0x000000, 0.55f));
  GameObject& panel =
      ui::Panel(root, "SettingsPanel", {{0.5f, 0.5f}, {1000, 900}, {0, -50}}, style::kSurface);
  ui::Label(panel, "Title", {{0.5f, 1}, {600, 100}, {0, -70}}, "Settings", style::kHeading);
  settings->crossbutton.Reset(
      &ui::Button(panel, "CloseBtn", {{1, 1}, {90, 90}, {-65, -65}}, "×", style::kNeutral));

  const Row music = AddRow(panel, "Music", "Music", -190);
  settings->musicSlider.Reset(music.slider);
  settings->musicTxt.Reset(music.value);
  const Row sfx = AddRow(panel, "Sfx", "Sound effects", -300);
  settings->sfxSlider.Reset(sfx.slider);
  settings->sfxTxt.Reset(sfx.value);
  const Row look = AddRow(panel, "Sensitivity", "Look sensitivity", -410);
  look.slider->SetMinValue(kMinSensitivity);
  look.slider->SetMaxValue(kMaxSensitivity);
  settings->sensitivitySlider.Reset(look.slider);
  settings->sensTxt.Reset(look.value);

  engine::Button& shadows = AddSwitch(panel, "Shadows", "Shadows", -520);
  settings->shadowsBtn.Reset(&shadows);
  settings->shadowsTxt.Reset(LabelOf(shadows));
  engine::Button& frameRate = AddSwitch(panel, "FrameRate", "Frame rate", -630);
  settings->frameRateBtn.Reset(&frameRate);
  settings->frameRateTxt.Reset(LabelOf(frameRate));

  settings->buttonSave.Reset(&ui::Button(panel, "SaveBtn", {{0.5f, 0}, {360, 110}, {0, 40}}, "Save"));
}

}  // namespace

void RegisterSettings() { engine::Resources::Register(kSettingCanvasPath, BuildSettingCanvas); }

}  // namespace content
