// The top bar: cash and energy at the top left, each a button to the bank, the shop button beside
// them with the speed offer (an advert) or the way back to normal speed under it, the day clock
// in the middle, the settings button and the store level with its bar at the top right.
#include "content/leaderboard/LeaderboardTemplates.h"
#include "content/progression/ProgressionTemplates.h"
#include "content/templates/Icons.h"
#include "content/templates/UiBuilder.h"
#include "content/templates/UiStyle.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/TopBarCanvas.h"

namespace content {

using engine::Color;
using engine::GameObject;

namespace {

const Color kStripColor = Color::Hex(0x263238, 0.85f);
constexpr int kSortingOrder = 6;  // over the touch controls, so its button takes taps
const Color kSettingsColor = Color::Hex(0x455A64);

constexpr float kIconSize = 46;

// A button with a caption over its value, its icon before the value.
engine::Text& AddCounter(GameObject& root, const char* name, const ui::Place& place, const char* caption,
                         Icon icon, engine::Color iconColor, engine::Handle<engine::Button>& button) {
  GameObject& box = ui::Panel(root, name, place, kStripColor);
  button.Reset(box.AddComponent<engine::Button>());
  ui::Label(box, "Caption", {{0.5f, 1}, {place.size.x, 34}, {0, -6}}, caption, 26).color = ui::style::kTextDim;
  AddIcon(box, icon, {{0, 0}, {kIconSize, kIconSize}, {14, 13}}, iconColor);
  return ui::Label(box, "Value", {{0.5f, 0}, {place.size.x - 40 - kIconSize, 60}, {kIconSize * 0.5f + 6, 6}}, "",
                   44);
}

void BuildTopBar(GameObject& root) {
  ui::MakeCanvas(root, kSortingOrder);
  auto* bar = root.AddComponent<game::TopBarCanvas>();
  bar->cashText.Reset(&AddCounter(root, "Cash", {{0, 1}, {300, 100}, {20, -15}}, "Cash", Icon::Cash,
                                  Color::Hex(0x81C784), bar->cashButton));
  bar->energyText.Reset(&AddCounter(root, "Energy", {{0, 1}, {220, 100}, {340, -15}}, "Energy", Icon::Energy,
                                    Color::Hex(0xFFD54F), bar->energyButton));
  bar->cartButton.Reset(
      &ui::Button(root, "CartBtn", {{0, 1}, {180, 100}, {580, -15}}, "Shop", Color::Hex(0xF57C00)));
  bar->speed2xBtn.Reset(&ui::Button(root, "Speed2xBtn", {{0, 1}, {360, 80}, {580, -125}}, "Faster (advert)",
                                    ui::style::kAdvert));
  bar->speedNormalBtn.Reset(
      &ui::Button(root, "SpeedNormalBtn", {{0, 1}, {360, 80}, {580, -125}}, "Normal speed", kSettingsColor));
  bar->speedNormalBtn->gameObject().SetActive(false);

  // The day clock in the middle: the weekday over the time and its half of the day.
  GameObject& clock = ui::Panel(root, "Clock", {{0.5f, 1}, {360, 100}, {0, -15}}, kStripColor);
  bar->dayText.Reset(&ui::Label(clock, "Day", {{0.5f, 1}, {340, 34}, {0, -6}}, "", 26));
  bar->dayText->color = ui::style::kTextDim;
  bar->dayTimerText.Reset(&ui::Label(clock, "Time", {{0.5f, 0}, {180, 60}, {-40, 6}}, "", 44));
  bar->amPmText.Reset(&ui::Label(clock, "HalfDay", {{0.5f, 0}, {100, 60}, {95, 6}}, "", 32));

  // Under the cash, clear of the speed offer and of the delivery card at the right.
  bar->leaderBoardButton.Reset(
      &ui::Button(root, "LeaderboardBtn", {{0, 1}, {300, 80}, {20, -125}}, "Top shops", kSettingsColor));
  bar->LeaderBoardObj = engine::Resources::Load(kLeaderboardPath);
  bar->settingsBtn.Reset(
      &ui::Button(root, "SettingsBtn", {{1, 1}, {200, 100}, {-560, -15}}, "Settings", kSettingsColor));

  GameObject& level = ui::Panel(root, "StoreLevel", {{1, 1}, {520, 100}, {-20, -15}}, kStripColor);
  ui::Label(level, "Caption", {{0, 1}, {120, 34}, {15, -6}}, "Level", 26).color = ui::style::kTextDim;
  AddIcon(level, Icon::Star, {{0, 0}, {kIconSize, kIconSize}, {14, 13}},
          Color::Hex(0xFFD447));
  bar->storeLevelText.Reset(&ui::Label(level, "Value", {{0, 0}, {70, 60}, {70, 6}}, "", 44));
  GameObject& track = ui::Panel(level, "Bar", {{1, 0.5f}, {360, 36}, {-20, 0}}, Color::Hex(0x37474F));
  GameObject& fill = ui::Panel(track, "Fill", {}, Color::Hex(0x66BB6A));
  fill.GetComponent<engine::RectTransform>()->Stretch();
  auto* image = fill.GetComponent<engine::Image>();
  image->type = engine::Image::Type::Filled;
  image->fillMethod = engine::Image::FillMethod::Horizontal;
  image->SetFillAmount(0);
  bar->storeLevelFill.Reset(image);
}

}  // namespace

void RegisterProgression() {
  engine::Resources::Register(kTopBarCanvasPath, BuildTopBar);
  RegisterTutorial();
}

}  // namespace content
