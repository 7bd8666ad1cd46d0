#include "game/player/ItemTouchInput.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/player/TouchTarget.h"
#include "game/stock/Item.h"

namespace game {

bool ItemTouchInput::IsItemClicked() {
  const engine::ScenePointer& pointer = engine::UiSystem::Get().scenePointer();
  if (!pointer.pressedThisFrame) return false;
  return PointerRayHits(gameObject(), camera_, pointer.position, touchInputLayerMask);
}

void ItemTouchInput::Update() {
  if (!IsItemClicked()) return;
  gameObject().SetActive(false);
  if (item) item->Interact();
}

}  // namespace game
