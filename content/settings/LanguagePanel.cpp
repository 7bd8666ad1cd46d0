// The language panel: every language by its own name in a grid of buttons, the chosen one framed,
// and OK to confirm. The names read the same in every language, so they are not looked up.
#include "content/settings/SettingsTemplates.h"
#include "content/templates/UiBuilder.h"
#include "content/templates/UiStyle.h"
#include "engine/core/GameObject.h"
#include "game/localization/LanguageManager.h"

namespace content {

using engine::GameObject;
namespace style = ui::style;

namespace {

constexpr int kColumns = 4;
constexpr engine::Vec2 kButtonSize{380, 96};

engine::Button& LanguageButton(GameObject& grid, int language, engine::Vec2 position) {
  GameObject& face = ui::Panel(
      grid, std::string("Lang_") + std::string(game::kLanguageInfo[static_cast<size_t>(language)].member),
      {{0.5f, 1}, kButtonSize, position}, style::kNeutral);
  // A green frame round the chosen language, under its name.
  GameObject& mark =
      ui::Panel(face, "Mark", {{0.5f, 0.5f}, kButtonSize + engine::Vec2{12, 12}}, style::kAccept);
  mark.GetComponent<engine::Image>()->shadow = false;
  mark.SetActive(false);
  ui::Panel(face, "Face", {{0.5f, 0.5f}, kButtonSize - engine::Vec2{4, 4}}, style::kNeutral)
      .GetComponent<engine::Image>()
      ->shadow = false;
  ui::Label(face, "Label", {{0.5f, 0.5f}, kButtonSize - engine::Vec2{20, 0}}, "", style::kBody)
      .SetText(game::kLanguageInfo[static_cast<size_t>(language)].name);
  return *face.AddComponent<engine::Button>();
}

}  // namespace

GameObject& AddLanguagePanel(GameObject& parent, GameObject* host) {
  GameObject& panel = ui::FullScreen(parent, "LanguagePanel", engine::Color::Hex(0x000000, 0.6f));
  GameObject& box = ui::Panel(panel, "Box", {{0.5f, 0.5f}, {1720, 860}}, style::kSurface);
  ui::Label(box, "Title", {{0.5f, 1}, {800, 90}, {0, -60}}, "Language", style::kHeading);
  auto* manager = (host ? *host : panel).AddComponent<game::LanguageManager>();
  manager->langSelectPanel.Reset(&panel);
  for (int l = 0; l < game::kLanguageCount; ++l) {
    const float x = (static_cast<float>(l % kColumns) - (kColumns - 1) * 0.5f) * (kButtonSize.x + 20);
    const float y = -150 - static_cast<float>(l / kColumns) * (kButtonSize.y + 18);
    manager->languageButtons.emplace_back(&LanguageButton(box, l, {x, y}));
  }
  manager->confirmBtn.Reset(&ui::Button(box, "OkBtn", {{0.5f, 0}, {360, 100}, {0, 30}}, "OK"));
  panel.SetActive(false);
  return panel;
}

}  // namespace content
