/*
 * Turns a sustained press on this object into Interact on its item. Start borrows the ring from
 * the player's canvas, Update fills it while the pointer stays on the target, and letting go,
 * disabling or completing the hold empties it.
 */
#include "game/player/StorageTouchInput.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneTaps.h"
#include "game/core/events/PlayerEvents.h"
#include "game/player/ItemTouchInput.h"
#include "game/player/Pl_ControlsCanvas.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/Pl_UIManager.h"
#include "game/stock/Item.h"

namespace game {

void StorageTouchInput::Start() {
  Pl_InteractionsManager* hands = EventsManager::GetPl_InteractionManager();
  auto* ui = hands ? hands->gameObject().GetComponent<Pl_UIManager>() : nullptr;
  // Without a canvas the hold still works, and the ring handles simply keep what they had.
  if (!ui || !ui->controlsCanvas) return;
  crossHairFillerObj = ui->controlsCanvas->crossHairFillerObj;
  crossHairFiller = ui->controlsCanvas->crossHairFillerImg;
}

bool StorageTouchInput::IsHeldOnTarget() const {
  return engine::SceneTaps::pointer().held &&
         engine::SceneTaps::Cast(kTouchRange, touchInputLayerMask) == &gameObject();
}

void StorageTouchInput::Update() {
  if (!IsHeldOnTarget()) {
    // The ring is shared by every stand: only the one filling it empties it.
    if (filling_) ResetFiller();
    return;
  }
  filling_ = true;
  // At speed 2 a full ring takes half a second; a frame of 0.02 s adds 0.04.
  fill_ = std::min(1.0f, fill_ + engine::Time::deltaTime() * fillSpeed);
  if (crossHairFillerObj) crossHairFillerObj->SetActive(true);
  if (crossHairFiller) crossHairFiller->SetFillAmount(fill_);
  if (fill_ < 1) return;
  // The target is off and the ring empty before Interact runs, so whatever it triggers finds the
  // hold finished.
  gameObject().SetActive(false);
  ResetFiller();
  if (item) item->Interact();
}

void StorageTouchInput::OnDisable() {
  // A target disabled in mid-hold gets no further Update to empty the shared ring.
  if (filling_) ResetFiller();
}

void StorageTouchInput::ResetFiller() {
  filling_ = false;
  fill_ = 0;
  if (crossHairFillerObj) crossHairFillerObj->SetActive(false);
  if (crossHairFiller) crossHairFiller->SetFillAmount(0);
}

}  // namespace game
