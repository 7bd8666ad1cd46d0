#include "content/templates/Markers.h"

#include "engine/core/GameObject.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/core/HudCanvas.h"
#include "game/stock/Item.h"

namespace content {

namespace {
// Bright and warm: it must stand out against the shop's floor, walls and stock from afar.
constexpr engine::Color kMarkerColor = engine::Color::Hex(0xFFC400);
}  // namespace

void AddTutorialMarker(game::Item& item, float above) {
  engine::GameObject* object = engine::NewObject("TutorialMarker", &item.gameObject().transform());
  auto* indicator = object->AddComponent<engine::WaypointIndicator>();
  indicator->offset = {0, above, 0};
  indicator->color = kMarkerColor;
  indicator->hideWhenReached = false;  // a price label is used from a step away
  object->AddComponent<game::HudCanvas>()->marker = indicator;
  object->SetActive(false);
  item.hudElement = object;
}

}  // namespace content
