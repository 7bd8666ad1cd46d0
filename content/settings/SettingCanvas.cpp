// The settings canvas: a dimmed screen under a panel of three slider rows (caption, slider,
// value), three graphics rows (the render scale's slider, then a button each showing the state it
// switches), the language button, the save button and the close cross. It covers the gameplay
// canvases while open.
#include "content/settings/SettingsTemplates.h"
#include "content/services/ServiceTemplates.h"
#include "content/templates/UiBuilder.h"
#include "content/templates/UiStyle.h"
#include "engine/core/Resources.h"
#include "game/core/DB.h"
#include "game/settings/SettingsUI.h"

namespace content {

using engine::GameObject;
namespace style = ui::style;

namespace {

constexpr int kSortingOrder = 20;  // over the gameplay canvases, under the loading screen
constexpr float kMinSensitivity = 0.2f;
constexpr float kMaxSensitivity = 3;

// Rows from the top of the panel, under its title.
constexpr float RowY(int row) { return -175 - 95.0f * static_cast<float>(row); }

// The game's own privacy page, a paragraph a label.
constexpr const char* kPrivacyStored =
    "Your shop, your progress and your settings are kept on this device only, in the game's own save file.";
constexpr const char* kPrivacyNothingLeaves =
    "The game has no account and sends nothing over the internet: nothing leaves this device unless you "
    "agree first.";
constexpr const char* kPrivacyConsent =
    "Should adverts or analytics be offered, the game asks for your consent first; saying no keeps the game "
    "fully playable.";
constexpr const char* kPrivacyDeleting =
    "A new game from the menu deletes the saved shop; removing the game removes everything it stored.";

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
      ui::Panel(root, "SettingsPanel", {{0.5f, 0.5f}, {1000, 1000}, {0, -30}}, style::kSurface);
  ui::Label(panel, "Title", {{0.5f, 1}, {600, 100}, {0, -70}}, "Settings", style::kHeading);
  settings->crossbutton.Reset(
      &ui::Button(panel, "CloseBtn", {{1, 1}, {90, 90}, {-65, -65}}, "×", style::kNeutral));

  const Row music = AddRow(panel, "Music", "Music", RowY(0));
  settings->musicSlider.Reset(music.slider);
  settings->musicTxt.Reset(music.value);
  const Row sfx = AddRow(panel, "Sfx", "Sound effects", RowY(1));
  settings->sfxSlider.Reset(sfx.slider);
  settings->sfxTxt.Reset(sfx.value);
  const Row look = AddRow(panel, "Sensitivity", "Look sensitivity", RowY(2));
  look.slider->SetMinValue(kMinSensitivity);
  look.slider->SetMaxValue(kMaxSensitivity);
  settings->sensitivitySlider.Reset(look.slider);
  settings->sensTxt.Reset(look.value);

  const Row scale = AddRow(panel, "RenderScale", "Render scale", RowY(3));
  scale.slider->SetMinValue(game::DB::kMinRenderScale);
  scale.slider->SetMaxValue(game::DB::kFullRenderScale);
  scale.slider->SetWholeNumbers(true);
  settings->renderScaleSlider.Reset(scale.slider);
  settings->renderScaleTxt.Reset(scale.value);
  engine::Button& shadows = AddSwitch(panel, "Shadows", "Shadows", RowY(4));
  settings->shadowsBtn.Reset(&shadows);
  settings->shadowsTxt.Reset(LabelOf(shadows));
  engine::Button& frameRate = AddSwitch(panel, "FrameRate", "Frame rate", RowY(5));
  settings->frameRateBtn.Reset(&frameRate);
  settings->frameRateTxt.Reset(LabelOf(frameRate));

  AddCaption(panel, "Language", "Language", RowY(6));
  engine::Button& language =
      ui::Button(panel, "LanguageBtn", {{0.5f, 1}, {420, 90}, {190, RowY(6)}}, "", style::kNeutral);
  settings->languagesBtn.Reset(&language);
  settings->languageTxt.Reset(LabelOf(language));

  settings->buttonSave.Reset(&ui::Button(panel, "SaveBtn", {{0.5f, 0}, {360, 110}, {-200, 40}}, "Save"));
  settings->buttonPrivacyPolicy.Reset(&ui::Button(panel, "PrivacyBtn", {{0.5f, 0}, {360, 110}, {200, 40}},
                                                  "Privacy policy", style::kNeutral));

  GameObject& privacy = ui::FullScreen(root, "PrivacyPanel", engine::Color::Hex(0x000000, 0.6f));
  GameObject& page = ui::Panel(privacy, "Page", {{0.5f, 0.5f}, {1500, 1000}}, style::kSurface);
  ui::Label(page, "Title", {{0.5f, 1}, {1000, 100}, {0, -70}}, "Privacy policy", style::kHeading);
  const char* paragraphs[] = {kPrivacyStored, kPrivacyNothingLeaves, kPrivacyConsent, kPrivacyDeleting};
  for (int i = 0; i < 4; ++i)
    ui::Label(page, "Paragraph_" + std::to_string(i), {{0.5f, 1}, {1340, 140}, {0, -210 - 150.0f * i}},
              paragraphs[i], style::kBody, engine::TextAnchor::MiddleLeft);
  // The answer to the title screen's question about play data, to change at any time.
  AddConsentSwitch(page, AddSwitch(page, "Consent", "Play data", -790));
  settings->privacyCloseBtn.Reset(&ui::Button(page, "CloseBtn", {{0.5f, 0}, {360, 100}, {0, 30}}, "Close"));
  settings->privacyPanel.Reset(&privacy);
  privacy.SetActive(false);

  // Last, so that it lies over the rest; its manager starts when the language button first opens it.
  GameObject& languages = AddLanguagePanel(root, nullptr);
  settings->langPanel.Reset(&languages);
}

}  // namespace

void RegisterSettings() { engine::Resources::Register(kSettingCanvasPath, BuildSettingCanvas); }

}  // namespace content
