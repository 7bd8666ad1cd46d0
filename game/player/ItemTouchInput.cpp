/*
 * Turns a tap on this object into one use of its item.
 */
#include "game/player/ItemTouchInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SceneTaps.h"
#include "game/stock/Item.h"

namespace game {

bool ItemTouchInput::IsItemClicked() const {
  if (!engine::SceneTaps::pointer().tappedThisFrame) return false;
  return engine::SceneTaps::Cast(kTouchRange, touchInputLayerMask) == &gameObject();
}

void ItemTouchInput::Update() {
  if (!IsItemClicked()) return;
  // Hidden before Interact runs, so if Interact shows the target again, that stands.
  gameObject().SetActive(false);
  if (item) item->Interact();
}

}  // namespace game
