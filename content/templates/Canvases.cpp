// The gameplay canvases, the HUD canvas and the title screen.
#include "content/Content.h"
#include "content/checkout/CheckoutTemplates.h"
#include "content/player/PlayerTemplates.h"
#include "content/progression/ProgressionTemplates.h"
#include "content/purchasing/PricePanel.h"
#include "content/settings/SettingsTemplates.h"
#include "content/services/ServiceTemplates.h"
#include "content/stock/StockTemplates.h"
#include "content/templates/Templates.h"
#include "content/templates/UiBuilder.h"
#include "content/templates/UiStyle.h"
#include "engine/core/Resources.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/core/GameplayCanvasManager.h"
#include "game/core/MainMenu.h"
#include "game/premises/ShopScreenItem.h"
#include "game/progression/DayReport.h"
#include "game/progression/InstructionPanel.h"
#include "game/progression/RewardPanel.h"

namespace content {

using engine::Color;
using engine::GameObject;
using ui::Place;

namespace {

const Color kAlertColor = Color::Hex(0xC62828, 0.9f);
const Color kNeutralButton = Color::Hex(0x455A64);

// The markers over objects are drawn by the waypoint system, each with its own counter (HudCanvas).
void BuildHudCanvas(GameObject& root) {
  ui::MakeCanvas(root, 0);
  ui::KeepLeftToRight(root);  // what it shows stands over places in the scene
}

GameObject& Hidden(GameObject& object) {
  object.SetActive(false);
  return object;
}

GameObject& HiddenButton(GameObject& parent, const char* name, const Place& place, const char* caption,
                         Color color = Color::Hex(0x2E7D32)) {
  return Hidden(ui::Button(parent, name, place, caption, color).gameObject());
}

// Above the crosshair, where the eye already is; it takes no taps.
void AddMessageStrip(GameObject& root) {
  auto* panel = root.AddComponent<game::InstructionPanel>();
  GameObject& strip =
      Hidden(ui::Panel(root, "InstructionStrip", {{0.5f, 0.5f}, {1100, 90}, {0, 260}}, ui::style::kSurface));
  strip.GetComponent<engine::Image>()->raycastTarget = false;
  engine::Text& text = ui::Label(strip, "Text", {{0.5f, 0.5f}, {1060, 84}}, "", 42);
  panel->InstructionUI.Reset(&strip);
  panel->instructionText.Reset(&text);
}

// The message, the day's figures a line each, and OK, below the end-day button; OK hides the
// panel and leaves the button.
void AddDayEndPanel(GameObject& root, game::GameplayCanvasManager& m) {
  GameObject& dayEnd = Hidden(ui::Panel(root, "DayEndPanel", {{0.5f, 0.28f}, {900, 600}}, ui::style::kSurface));
  ui::Label(dayEnd, "Message", {{0.5f, 1}, {820, 90}, {0, -15}}, "The day is over. End it when you are ready.",
            36);
  auto* report = root.AddComponent<game::DayReport>();
  const char* figures[game::DayReport::kLines] = {"Served", "TurnedAway", "ItemsSold", "Takings",
                                                  "Spent",  "Profit",     "BestSeller"};
  for (size_t i = 0; i < game::DayReport::kLines; ++i)
    report->lines[i].Reset(&ui::Label(dayEnd, figures[i], {{0.5f, 1}, {760, 46}, {0, -125 - 48.0f * i}}, "", 32,
                                      engine::TextAnchor::MiddleLeft));
  m.dayEndPanel.Reset(&dayEnd);
  m.okBtn.Reset(&ui::Button(dayEnd, "OkBtn", {{0.5f, 0}, {260, 90}, {0, 25}}, "OK").gameObject());
}

// A store level reached: its popup lies over the day-end panel, since the day's last sales can
// raise the level after closing time.
void AddStoreLevelPopup(GameObject& root, game::GameplayCanvasManager& m) {
  GameObject& levelUp = Hidden(ui::Panel(root, "StoreLevelPopup", {{0.5f, 0.5f}, {800, 500}}, ui::style::kSurface));
  ui::Label(levelUp, "Title", {{0.5f, 0.8f}, {700, 90}}, "Store level up!", 56);
  m.storeLevelText.Reset(&ui::Label(levelUp, "Level", {{0.5f, 0.5f}, {300, 150}}, "", 110));
  m.storeLevelPopup.Reset(&levelUp);
  m.storeLevelContBtn.Reset(
      &ui::Button(levelUp, "ContinueBtn", {{0.5f, 0.15f}, {320, 100}}, "Continue").gameObject());
}

void BuildGenericCanvas(GameObject& root) {
  ui::MakeCanvas(root, 10);
  auto* m = root.AddComponent<game::GameplayCanvasManager>();

  m->leaveCounterBtn.Reset(
      &HiddenButton(root, "LeaveCounterBtn", {{0, 1}, {260, 110}, {160, -200}}, "Leave", kNeutralButton));
  BuildLeaveButton(*m->leaveCounterBtn);
  // Served the first customer, the player leaves the till for the laptop.
  AddTutorialPulse(*m->leaveCounterBtn, game::LaptopItem::kTutorialLaptopStep);
  m->cardPaymentUI.Reset(&Hidden(ui::Panel(root, "CardPaymentUI", {{0.75f, 0.5f}, {700, 860}}, ui::style::kSurface)));
  BuildCardPad(*m->cardPaymentUI);
  m->cashPaymentUI.Reset(&Hidden(ui::Panel(root, "CashPaymentUI", {{0.75f, 0.5f}, {800, 860}}, ui::style::kSurface)));
  BuildChangePanel(*m->cashPaymentUI);

  m->rotateLeft.Reset(
      &HiddenButton(root, "RotateLeftBtn", {{1, 0}, {150, 150}, {-520, 260}}, "<", kNeutralButton));
  m->rotateRight.Reset(
      &HiddenButton(root, "RotateRightBtn", {{1, 0}, {150, 150}, {-340, 260}}, ">", kNeutralButton));
  m->placeStorageBtn.Reset(&HiddenButton(root, "PlaceStorageBtn", {{1, 0}, {300, 130}, {-430, 90}}, "Place"));

  m->dayEndBtn.Reset(
      &HiddenButton(root, "EndDayBtn", {{0.5f, 1}, {340, 110}, {0, -210}}, "End Day", kAlertColor));
  GameObject& nextDay = Hidden(ui::FullScreen(root, "NextDayLoadingPanel", Color::Hex(0x1E2A38)));
  ui::Label(nextDay, "Message", {{0.5f, 0.5f}, {1200, 120}}, "Getting the shop ready for the next day...",
            54);
  m->nextDayLoadingPanel.Reset(&nextDay);

  // Taken and wired by the price labels and the open/closed sign.
  m->priceLabelBtn.Reset(
      &HiddenButton(root, "PriceLabelBtn", {{1, 0}, {300, 120}, {-200, 420}}, "Set Price"));
  m->openShopBtn.Reset(&HiddenButton(root, "OpenShopBtn", {{1, 0}, {300, 120}, {-200, 420}}, "Open / Close"));

  // A warning, not a control: the counter and the thief behind it must stay tappable.
  GameObject& thief =
      Hidden(ui::Panel(root, "ThiefAlarmPanel", {{0.5f, 1}, {700, 110}, {0, -330}}, kAlertColor));
  thief.GetComponent<engine::Image>()->raycastTarget = false;
  ui::Label(thief, "Message", {{0.5f, 0.5f}, {680, 100}}, "Thief! Stop them before they get away!", 42);
  m->thiefAlarmPanel.Reset(&thief);

  // The confirmation of a watched advert's reward, above the crosshair where the eye is and under
  // the message strip.
  auto* reward = root.AddComponent<game::RewardPanel>();
  GameObject& confirm = Hidden(ui::Panel(root, "RewardPanel", {{0.5f, 0.5f}, {700, 90}, {0, 150}}, ui::style::kAccept));
  confirm.GetComponent<engine::Image>()->raycastTarget = false;
  ui::Label(confirm, "Message", {{0.5f, 0.5f}, {680, 80}}, "Reward received!", 44);
  reward->rewardPanel.Reset(&confirm);

  AddContextButtons(root);
  AddStoreRoomButtons(root);
  // Over the context buttons, which would otherwise cover its right-hand figures.
  AddDayEndPanel(root, *m);
  AddStoreLevelPopup(root, *m);
  // Above the price panel's blocker, so that its refusals show.
  AddPricePanel(root);
  AddMessageStrip(root);
}

}  // namespace

void BuildMenuCanvas(GameObject& root) {
  ui::MakeCanvas(root, 0);
  auto* menu = root.AddComponent<game::MainMenu>();
  menu->quit = Options().quit;
  // The shop shows through, dimmed a little so that the title and the buttons stand out.
  ui::FullScreen(root, "Background", Color::Hex(0x1B1410, 0.3f));
  ui::Panel(root, "TitleBand", {{0.5f, 0.75f}, {1400, 220}}, Color::Hex(0xEFE6DA, 0.92f));
  ui::Label(root, "Title", {{0.5f, 0.75f}, {1500, 200}}, kGameTitle, 130).color = Color::Hex(0x3E2723);
  menu->playBtn.Reset(&ui::Button(root, "PlayBtn", {{0.5f, 0.5f}, {520, 130}}, "Play"));
  menu->playLabel.Reset(
      menu->playBtn->gameObject().transform().Find("Label")->gameObject().GetComponent<engine::Text>());
  menu->newGameBtn.Reset(
      &ui::Button(root, "NewGameBtn", {{0.5f, 0.5f}, {520, 130}, {0, -170}}, "New Game", kNeutralButton));
  menu->quitBtn.Reset(
      &ui::Button(root, "QuitBtn", {{0.5f, 0.5f}, {520, 130}, {0, -340}}, "Quit", kNeutralButton));

  GameObject& blocker = ui::FullScreen(root, "ConfirmPanel", Color::Hex(0x000000, 0.6f));
  GameObject& box = ui::Panel(blocker, "Box", {{0.5f, 0.5f}, {1000, 460}}, ui::style::kSurface);
  ui::Label(box, "Question", {{0.5f, 0.68f}, {900, 200}},
            "Start a new game? Your shop and its progress will be lost.", 46);
  menu->confirmYesBtn.Reset(&ui::Button(box, "YesBtn", {{0.3f, 0.2f}, {300, 110}}, "Yes", kAlertColor));
  menu->confirmNoBtn.Reset(&ui::Button(box, "NoBtn", {{0.7f, 0.2f}, {300, 110}}, "No", kNeutralButton));
  menu->confirmPanel.Reset(&blocker);
  AddLanguagePanel(root, &root);  // over everything, opened at the very first start
  AddConsentPanel(root);
}

void BuildNoticeCanvas(GameObject& root, std::string_view message, std::function<void()> quit) {
  ui::MakeCanvas(root, 0);
  ui::FullScreen(root, "Background", Color::Hex(0xEFE6DA));
  ui::Label(root, "Title", {{0.5f, 0.78f}, {1500, 160}}, kGameTitle, 110).color = Color::Hex(0x3E2723);
  GameObject& box = ui::Panel(root, "Box", {{0.5f, 0.48f}, {1500, 300}}, ui::style::kSurface);
  // Why the game cannot start, as the application words it.
  ui::Label(box, "Message", {{0.5f, 0.5f}, {1400, 260}}, "", 46).SetText(message);
  if (quit)
    ui::Button(root, "QuitBtn", {{0.5f, 0.18f}, {520, 130}}, "Quit", kNeutralButton).onClick.AddListener(std::move(quit));
}

void RegisterCanvases() {
  engine::Resources::Register(kHudCanvasPath, BuildHudCanvas);
  // The waypoint-indicator system, off until the gameplay start gives it the player.
  engine::Resources::Register(kHudManagerPath, [](GameObject& root) {
    root.AddComponent<engine::WaypointSystem>()->SetEnabled(false);
  });
  engine::Resources::Register(kGenericCanvasPath, BuildGenericCanvas);
}

}  // namespace content
