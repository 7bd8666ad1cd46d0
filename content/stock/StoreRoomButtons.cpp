// The store room's Place and Take buttons on the gameplay canvas, hidden until a stock box is
// aimed at. They sit where the racks' Place and Take buttons do; the two pairs never show together.
#include "content/stock/StockTemplates.h"
#include "content/templates/UiBuilder.h"
#include "game/stock/StoreRoomInteraction.h"

namespace content {

void AddStoreRoomButtons(engine::GameObject& canvas) {
  auto* buttons = canvas.AddComponent<game::StoreRoomInteraction>();
  buttons->placeButton = &ui::Button(canvas, "StoreRoomPlaceBtn", {{1, 0.5f}, {230, 110}, {-420, 60}},
                                     "Place", engine::Color::Hex(0x2E7D32, 0.9f));
  buttons->takeButton = &ui::Button(canvas, "StoreRoomTakeBtn", {{1, 0.5f}, {230, 110}, {-420, -80}}, "Take",
                                    engine::Color::Hex(0x455A64, 0.9f));
  buttons->placeButton->gameObject().SetActive(false);
  buttons->takeButton->gameObject().SetActive(false);
}

}  // namespace content
