// The context buttons on the gameplay canvas: Place and Take for the aimed rack, Open/Close for
// a held furniture box and put back for a held shop tool. All start hidden.
#include "content/player/PlayerTemplates.h"
#include "content/templates/Icons.h"
#include "content/templates/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/player/ButtonsInteractionManager.h"

namespace content {

using engine::Color;
using engine::GameObject;

namespace {

engine::Button& Hidden(engine::Button& button) {
  button.gameObject().SetActive(false);
  return button;
}

// The icon at the button's left, the caption in the room beside it.
engine::Button& WithIcon(engine::Button& button, Icon icon) {
  GameObject& object = button.gameObject();
  const engine::Vec2 size = object.GetComponent<engine::RectTransform>()->sizeDelta;
  const float side = size.y * 0.56f, margin = size.y * 0.18f;
  AddIcon(object, icon, {{0, 0.5f}, {side, side}, {margin, 0}});
  auto* label = object.transform().Find("Label")->gameObject().GetComponent<engine::RectTransform>();
  const float room = size.x - side - margin * 2;
  label->sizeDelta.x = room;
  label->anchoredPosition.x = side * 0.5f;
  return button;
}

}  // namespace

void AddContextButtons(GameObject& canvas) {
  auto* manager = canvas.AddComponent<game::ButtonsInteractionManager>();
  const Color place = Color::Hex(0x2E7D32, 0.9f);
  const Color neutral = Color::Hex(0x455A64, 0.9f);
  manager->placeButton =
      &Hidden(WithIcon(ui::Button(canvas, "PlaceBtn", {{1, 0.5f}, {230, 110}, {-420, 60}}, "Place", place),
                       Icon::Place));
  manager->takeButton =
      &Hidden(WithIcon(ui::Button(canvas, "TakeBtn", {{1, 0.5f}, {230, 110}, {-420, -80}}, "Take", neutral),
                       Icon::Take));
  manager->openCloseButton =
      &Hidden(ui::Button(canvas, "OpenCloseBtn", {{1, 0.5f}, {230, 110}, {-420, 200}}, "Open", neutral));
  manager->text = manager->openCloseButton->gameObject()
                      .transform()
                      .Find("Label")
                      ->gameObject()
                      .GetComponent<engine::Text>();
  manager->pickDismissButton = &Hidden(
      ui::Button(canvas, "PickDismissBtn", {{1, 0.5f}, {230, 110}, {-420, 200}}, "Put Back", neutral));
}

}  // namespace content
