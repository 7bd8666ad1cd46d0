/*
 * Holds delivered boxes until they can be put down. AddToTruck hides a box, queues it and plays
 * the drive; the animation's event then calls ThrowBoxes, which stacks the queue at the box point
 * and clears it.
 */
#include "game/purchasing/TruckDelivery.h"

#include "engine/core/Log.h"
#include "game/settings/SFX.h"

namespace game {

void TruckDelivery::AddToTruck(engine::GameObject& box) {
  if (!isDataSet) {
    anim = gameObject().GetComponent<engine::Animator>();
    isDataSet = true;
  }
  box.SetActive(false);
  // Read before the box is added, as the list is not empty afterwards. Only the first box of a
  // load sounds the arrival.
  const bool newLoad = boxes.empty();
  boxes.emplace_back(&box);
  // The unloading event comes from the animation, so without a running animator the boxes would
  // wait hidden; they are unloaded directly instead.
  if (!anim || !anim->isActiveAndEnabled()) {
    engine::Log::Warning("{} cannot drive in: its boxes are put down at once", gameObject().name);
    ThrowBoxes();
    return;
  }
  anim->Play(kDeliverState, 0, 0);
  if (newLoad) PlaySfx(arriveSound);
}

void TruckDelivery::OnAnimationEvent(std::string_view function) {
  if (function == kUnloadEvent) ThrowBoxes();
}

void TruckDelivery::ThrowBoxes() {
  // The list is kept here, so a later unloading can still put these boxes down.
  if (!boxPoint) {
    engine::Log::Error("{}: no box point; {} boxes stay on the truck", gameObject().name, boxes.size());
    return;
  }
  const engine::Transform& point = boxPoint->transform();
  int row = 0, column = 0;
  for (const auto& box : boxes) {
    if (!box) continue;
    // Row counts the boxes in the current column. Boxes one to four stand at heights 0, 0.4, 0.8
    // and 1.2; for the fifth, row is 4, so column becomes 1 and it stands at x offset -0.8, height
    // 0. Handles that have gone empty are skipped and leave no gap.
    if (row >= kColumnHeight) ++column;
    const int level = row < kColumnHeight ? row : 0;
    // The offset is added in world axes: turning the box point turns the boxes but not the
    // direction of the columns.
    box->transform().SetPositionAndRotation(
        point.position() + engine::Vec3{column * kColumnStep, level * kRowStep, 0}, point.rotation());
    box->SetActive(true);
    row = level + 1;
  }
  boxes.clear();
}

}  // namespace game
