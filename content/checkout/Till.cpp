// The till's working parts on the counter: the monitor's labels and the change tray.
#include <string>

#include "content/checkout/CheckoutTemplates.h"
#include "content/checkout/Denominations.h"
#include "content/layout/ShopLayout.h"
#include "content/templates/Geometry.h"
#include "engine/core/Log.h"
#include "engine/render/WorldText.h"
#include "game/checkout/CashGenerator.h"
#include "game/checkout/MonitorUI.h"

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::WorldText;

namespace {

// On the monitor's screen (0.15 to 0.43 above the monitor's point), just in front of it as the
// player at the till sees it: the screen faces the till along its local -z.
constexpr float kScreenFront = -0.025f;
constexpr float kLine = 0.032f;
constexpr float kCaptionX = -0.17f, kValueX = 0.17f;

WorldText& AddText(GameObject& parent, std::string name, Vec3 position, std::string text,
                   WorldText::Alignment alignment, engine::Color color = engine::Color::White()) {
  GameObject& object = AddPoint(parent, std::move(name), position);
  auto* label = object.AddComponent<WorldText>(std::move(text));
  label->size = kLine;
  label->alignment = alignment;
  label->color = color;
  return *label;
}

// A caption on the left of the screen and its value on the right; returns the value's label.
WorldText& AddRow(GameObject& panel, const std::string& name, float y, std::string caption) {
  AddText(panel, name + "Caption", {kCaptionX, y, kScreenFront}, std::move(caption),
          WorldText::Alignment::Left);
  return AddText(panel, name, {kValueX, y, kScreenFront}, "0.00", WorldText::Alignment::Right);
}

GameObject* Child(GameObject& parent, const char* name) {
  engine::Transform* t = parent.transform().Find(name);
  if (!t) engine::Log::Error("\"{}\" has no \"{}\": the till is incomplete", parent.name, name);
  return t ? &t->gameObject() : nullptr;
}

void BuildMonitor(GameObject& monitor) {
  auto* screen = monitor.AddComponent<game::MonitorUI>();
  GameObject& total = AddPoint(monitor, "TotalPanel", Vec3{});
  screen->totalPanel.Reset(&total);
  screen->totalBillText.Reset(&AddRow(total, "TotalBill", 0.39f, "Total"));

  GameObject& cash = AddPoint(monitor, "CashPanel", Vec3{});
  screen->recievedText.Reset(&AddRow(cash, "Recieved", 0.33f, "Received"));
  screen->ChangeText.Reset(&AddRow(cash, "Change", 0.27f, "Change"));
  screen->ReturnedText.Reset(&AddRow(cash, "Returned", 0.21f, "Given"));
  screen->ReturnedText->color = game::MonitorUI::kRefusedColor;
  cash.SetActive(false);
  screen->cashPanel.Reset(&cash);

  GameObject& card = AddPoint(monitor, "CardPanel", Vec3{});
  AddText(card, "Message", {0, 0.29f, kScreenFront}, "Card: type the total on the pad",
          WorldText::Alignment::Center);
  card.SetActive(false);
  screen->cardPanel.Reset(&card);
}

void BuildTray(GameObject& tray, const CounterLayout& layout) {
  auto* generator = tray.AddComponent<game::CashGenerator>();
  generator->cashArea = layout.cashArea;
  generator->coinArea = layout.coinArea;
  generator->cashCenter.Reset(Child(tray, "CashCenter"));
  generator->coinCenter.Reset(Child(tray, "CoinCenter"));
  generator->spawnPoint.Reset(Child(tray, "SpawnPoint"));
  generator->cashSprites = NotePictures();
  generator->coinSprites = CoinPictures();
}

}  // namespace

void BuildTill(GameObject& counter, const CounterLayout& layout) {
  if (GameObject* monitor = Child(counter, "Monitor")) BuildMonitor(*monitor);
  if (GameObject* tray = Child(counter, "ChangeTray")) BuildTray(*tray, layout);
}

}  // namespace content
