/*
 * Builds the price-setting panel in code and hands its texts, buttons and slider to the
 * PriceControllerUI on a root stretched over the canvas. Value texts start empty, because nothing
 * here knows a product or a price; the component holds handles to fill them through. The blocker
 * is created before the panel, so it lies over the rest of the canvas but under the panel's own
 * controls.
 */
#include "content/purchasing/PricePanel.h"

#include "content/templates/UiBuilder.h"
#include "content/templates/UiStyle.h"
#include "engine/ui/RectTransform.h"
#include "game/purchasing/PriceControllerUI.h"

namespace content {

using engine::Color;
using engine::GameObject;

namespace {

const Color kPanelColor = Color::Hex(0x263238, 0.96f);
const Color kStepColor = Color::Hex(0x546E7A);
const Color kEnergyColor = Color::Hex(0xFFCA28);
constexpr float kRowHeight = 70;

// A caption on the left half of a row and its value on the right.
engine::Text& Row(GameObject& panel, const char* name, const char* caption, float y, float valueSize = 44) {
  // Both halves are centred 200 units off the panel's middle and 380 wide, so the caption spans
  // -390 to -10 and the value 10 to 390, inside a panel that reaches 450 either way.
  ui::Label(panel, std::string(name) + "Caption", {{0.5f, 1}, {380, kRowHeight}, {-200, y}}, caption, 38,
            engine::TextAnchor::MiddleLeft)
      .color = ui::style::kTextDim;
  return ui::Label(panel, name, {{0.5f, 1}, {380, kRowHeight}, {200, y}}, "", valueSize,
                   engine::TextAnchor::MiddleRight);
}

}  // namespace

void AddPricePanel(GameObject& canvas) {
  GameObject& root = *engine::NewUiObject("PriceController", &canvas.transform());
  root.GetComponent<engine::RectTransform>()->Stretch();
  auto* prices = root.AddComponent<game::PriceControllerUI>();

  GameObject& blocker = ui::FullScreen(root, "PriceBlocker", Color::Hex(0x000000, 0.55f));
  GameObject& panel = ui::Panel(root, "PricePanel", {{0.5f, 0.5f}, {900, 820}}, kPanelColor);
  prices->Blocker.Reset(&blocker);
  prices->Panel.Reset(&panel);

  GameObject& iconFrame = ui::Panel(panel, "IconFrame", {{0, 1}, {150, 150}, {110, -100}}, Color::White());
  prices->productIcon.Reset(iconFrame.GetComponent<engine::Image>());
  prices->productName.Reset(&ui::Label(panel, "ProductName", {{0, 1}, {640, 150}, {530, -100}}, "", 50,
                                       engine::TextAnchor::MiddleLeft));

  prices->productUnitPrice.Reset(&Row(panel, "UnitPrice", "Purchase price", -215));
  prices->productMarketPrice.Reset(&Row(panel, "MarketPrice", "Market price", -285));
  prices->productSellingPrice.Reset(&Row(panel, "SellingPrice", "Selling price", -365, 60));
  prices->profit.Reset(&Row(panel, "Profit", "Profit per piece", -445));
  engine::Text& energy = Row(panel, "EnergyCost", "Energy to confirm", -515);
  energy.color = kEnergyColor;
  prices->energyFilValue.Reset(&energy);

  prices->minusBtn.Reset(
      &ui::Button(panel, "MinusBtn", {{0.5f, 0}, {110, 110}, {-370, 230}}, "-", kStepColor));
  prices->slider.Reset(&ui::Slider(panel, "PriceSlider", {{0.5f, 0}, {560, 36}, {0, 230}}));
  prices->plusBtn.Reset(&ui::Button(panel, "PlusBtn", {{0.5f, 0}, {110, 110}, {370, 230}}, "+", kStepColor));
  prices->OkBtn.Reset(&ui::Button(panel, "OkBtn", {{0.5f, 0}, {420, 120}, {0, 80}}, "Set Price"));

  // Both start hidden, but the root stays active with its component. Switch the two together: a
  // blocker left on alone would keep covering the screen's controls.
  blocker.SetActive(false);
  panel.SetActive(false);
}

}  // namespace content
