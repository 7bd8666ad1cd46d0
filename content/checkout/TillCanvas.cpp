// The till's controls on the gameplay canvases: the leave-till button, the card pad and the
// change panel.
#include <string>

#include "content/checkout/CheckoutTemplates.h"
#include "content/checkout/Denominations.h"
#include "content/templates/UiBuilder.h"
#include "game/checkout/CardPaymentUI.h"
#include "game/checkout/CashPaymentUI.h"
#include "game/checkout/CheckoutButton.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

const Color kKeyColor = Color::Hex(0x546E7A);
const Color kOkColor = Color::Hex(0x2E7D32);
const Color kResetColor = Color::Hex(0xC62828);
const Color kDisplayColor = Color::Hex(0x102027);
const Color kCaptionColor = Color::Hex(0x212121);  // dark on the light note and coin pictures
constexpr float kCaptionSize = 42;

// Keys in rows from the top of the panel (places are of the edge at the anchor); the last row holds the
// point, zero and remove.
constexpr const char* kPadRows[4][3] = {
    {"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {".", "0", nullptr}};

}  // namespace

// The engine button is looked up, not made, so it must be on the object before this call;
// otherwise the component is bound to null.
void BuildLeaveButton(GameObject& button) {
  button.AddComponent<game::CheckoutButton>()->button.Reset(button.GetComponent<engine::Button>());
}

void BuildCardPad(GameObject& panel) {
  ui::KeepLeftToRight(panel);  // a keypad and an amount read as on any card terminal
  auto* pad = panel.AddComponent<game::CardPaymentUI>();
  ui::Label(panel, "Title", {{0.5f, 1}, {640, 80}, {0, -20}}, "Card payment", 44);
  GameObject& display = ui::Panel(panel, "Display", {{0.5f, 1}, {600, 110}, {0, -110}}, kDisplayColor);
  pad->totalText.Reset(
      &ui::Label(display, "Amount", {{0.5f, 0.5f}, {560, 100}}, "", 64, engine::TextAnchor::MiddleRight));

  constexpr Vec2 kKey{180, 105};
  constexpr float kTop = -240, kStep = 115;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 3; ++column) {
      // Columns lie at -200, 0 and 200 and rows at -240, -355, -470 and -585. With keys of 180 by
      // 105 that leaves gaps of 20 and 10, and the three columns span 580, the width of the OK
      // button below.
      const ui::Place place{{0.5f, 1}, kKey, {(column - 1) * 200.0f, kTop - row * kStep}};
      const char* digit = kPadRows[row][column];
      // The empty place in the last row becomes the remove key, which gets no Number component
      // because it adds no character.
      if (!digit) {
        pad->RemoveBtn.Reset(&ui::Button(panel, "RemoveBtn", place, "Del", kResetColor));
        continue;
      }
      const std::string name = digit[0] == '.' ? "Key_Point" : std::string("Key_") + digit;
      engine::Button& button = ui::Button(panel, name, place, digit, kKeyColor);
      auto* key = button.gameObject().AddComponent<game::Number>();
      key->cardPaymentUI.Reset(pad);
      key->toAdd = digit;
      key->numberBtn.Reset(&button);
    }
  pad->OkayBtn.Reset(&ui::Button(panel, "OkayBtn", {{0.5f, 0}, {580, 110}, {0, 30}}, "OK", kOkColor));
}

void BuildChangePanel(GameObject& panel) {
  ui::KeepLeftToRight(panel);  // notes and coins in rising value, as the card pad's digits
  auto* changeUi = panel.AddComponent<game::CashPaymentUI>();
  ui::Label(panel, "Title", {{0.5f, 1}, {760, 80}, {0, -20}}, "Hand back the change", 40);

  const auto addButtons = [&](std::span<const Denomination> list, const auto& pictures, bool isNote,
                              Vec2 size, int perRow, float top) {
    for (size_t i = 0; i < list.size(); ++i) {
      const int row = static_cast<int>(i) / perRow, column = static_cast<int>(i) % perRow;
      // Centres a full row on the panel: four coins 150 wide lie at -255, -85, 85 and 255. A row
      // that isn't full starts at the same left place, so the notes 10 and 5 lie at -240 and 0.
      const float x = (column - (perRow - 1) * 0.5f) * (size.x + 20);
      const std::string name = std::string(isNote ? "Note_" : "Coin_") + std::string(list[i].caption);
      engine::Button& button = ui::Button(panel, name, {{0.5f, 1}, size, {x, top - row * (size.y + 20)}},
                                          list[i].caption, Color::White());
      button.gameObject().GetComponent<engine::Image>()->sprite = pictures[i];
      // Relies on ui::Button giving its caption a child called "Label" with a Text on it; neither
      // lookup is tested, so a new name there breaks this line.
      auto* caption = button.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
      caption->color = kCaptionColor;
      caption->fontSize = kCaptionSize;
      auto* cash = button.gameObject().AddComponent<game::Cash>();
      cash->Cashbtn.Reset(&button);
      cash->Amount = list[i].amount;
      // The id alone is ambiguous: 0 is both the 100 note and the 2 coin, so it must be read
      // together with isCash.
      cash->id = static_cast<int>(i);
      cash->isCash = isNote;
      cash->cashPaymentUI.Reset(changeUi);
    }
  };
  // Five notes fill two rows, with tops at -110 and -240. The second ends at -350, which leaves 30
  // above the coins at -380; a third row of notes would run into them.
  addButtons(Notes(), NotePictures(), true, {220, 110}, 3, -110);
  addButtons(Coins(), CoinPictures(), false, {150, 150}, 4, -380);

  // Two buttons 300 wide, 170 to either side of the middle, leave a gap of 40.
  changeUi->resetBtn.Reset(
      &ui::Button(panel, "ResetBtn", {{0.5f, 0}, {300, 110}, {-170, 30}}, "Reset", kResetColor));
  changeUi->okayBtn.Reset(&ui::Button(panel, "OkayBtn", {{0.5f, 0}, {300, 110}, {170, 30}}, "OK", kOkColor));
}

}  // namespace content
