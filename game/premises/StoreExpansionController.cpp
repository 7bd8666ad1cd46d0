/*
 * Places the back wall and its blocking object by the section level and switches the lamps to
 * match. The layout is worked out afresh from the stored level at start and on each purchase
 * event, so running it twice changes nothing.
 */
#include "game/premises/StoreExpansionController.h"

#include "game/core/DB.h"
#include "game/core/events/PurchasingEvents.h"

namespace game {

void StoreExpansionController::OnEnable() {
  EventsManager::OnSectionPurchased.Add(this, &StoreExpansionController::UpdateSection);
}

void StoreExpansionController::OnDisable() {
  EventsManager::OnSectionPurchased.Remove(this, &StoreExpansionController::UpdateSection);
}

void StoreExpansionController::Start() { UpdateSection(); }

void StoreExpansionController::UpdateSection() {
  // With the default offset of -6, level 0 leaves the wall at z 0 and level 2 puts it at -12.
  const engine::Vec3 place{0, 0, Offset_Z * static_cast<float>(DB::SectionLevel())};
  if (Wall) Wall->transform().SetLocalPosition(place);
  if (Collider) Collider->transform().SetLocalPosition(place);
  if (!Wall || !Wall->transform().parent()) return;
  // In the wall parent's frame the shop lies towards +z of the wall.
  const engine::Transform& frame = *Wall->transform().parent();
  // Lamp positions are brought into the frame place is given in. With the wall at -12, a lamp at
  // -9 is on and one at -15 is off.
  for (const auto& lamp : lamps)
    if (lamp) lamp->SetActive(frame.InverseTransformPoint(lamp->transform().position()).z > place.z);
}

}  // namespace game
