// The delivery manager and its card: a strip under the store level at the top right with what
// is coming, the time left, the advert speed-up and the energy speed-up (in the shop screen's header
// while it is open).
#include "content/purchasing/PurchasingTemplates.h"
#include "content/templates/UiBuilder.h"
#include "content/templates/UiStyle.h"
#include "engine/core/Resources.h"
#include "game/purchasing/Delivery.h"
#include "game/purchasing/DeliveryManager.h"

namespace content {

using engine::Color;
using engine::GameObject;

namespace {

const Color kCardColor = Color::Hex(0x263238, 0.85f);
const Color kEnergyColor = Color::Hex(0xF9A825);

// Under the store level; over the shop screen (sorted 20) between its tabs and its close button.
constexpr engine::Vec2 kStripPosition{-20, -130}, kStripPositionOverShop{-290, -145};
constexpr float kStripScaleOverShop = 0.8f;

void BuildDeliveryCard(GameObject& root) {
  ui::MakeCanvas(root, 21);
  auto* card = root.AddComponent<game::Delivery>();
  GameObject& panel = ui::Panel(root, "Card", {{1, 1}, {800, 120}, kStripPosition}, kCardColor);
  card->strip.Reset(panel.GetComponent<engine::RectTransform>());
  card->stripPosition = kStripPosition;
  card->stripPositionOverShop = kStripPositionOverShop;
  card->stripScaleOverShop = kStripScaleOverShop;
  ui::Label(panel, "Caption", {{0, 1}, {300, 34}, {15, -6}}, "Delivery on its way", 26,
            engine::TextAnchor::MiddleLeft)
      .color = ui::style::kTextDim;
  card->nameText.Reset(
      &ui::Label(panel, "Product", {{0, 0}, {300, 44}, {15, 10}}, "", 32, engine::TextAnchor::MiddleLeft));
  card->timerText.Reset(&ui::Label(panel, "Timer", {{0, 0.5f}, {120, 60}, {315, 0}}, "00:00", 40));
  engine::Button& speedUp =
      ui::Button(panel, "SpeedUpBtn", {{1, 0.5f}, {170, 100}, {-10, 0}}, "", kEnergyColor);
  GameObject& button = speedUp.gameObject();
  ui::Label(button, "Caption", {{0.5f, 1}, {160, 40}, {0, -6}}, "Speed up", 28);
  card->energyText.Reset(&ui::Label(button, "Energy", {{0.5f, 0}, {160, 50}, {0, 6}}, "", 36));
  card->speedUpEnergyBtn.Reset(&speedUp);
  card->speedUpAdBtn.Reset(
      &ui::Button(panel, "SpeedUpAdBtn", {{1, 0.5f}, {150, 100}, {-190, 0}}, "Advert", ui::style::kAdvert));
}

void BuildDeliveryManager(GameObject& root) {
  root.AddComponent<game::DeliveryManager>()->dlvryCanvasResPath = kDeliveryCardPath;
}

}  // namespace

void RegisterPurchasing() {
  engine::Resources::Register(kDeliveryCardPath, BuildDeliveryCard);
  engine::Resources::Register(kDeliveryManagerPath, BuildDeliveryManager);
}

}  // namespace content
