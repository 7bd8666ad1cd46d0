/*
 * Steers a stand's rotation and judges its place while it is carried. SetData switches the
 * component, its trigger and the boundary line on or off together. In between, Update applies the
 * stored rotation, RotateStorage changes it, and the trigger callbacks set the outline colour and
 * tell the place button's UI whether the spot is free. All of these do nothing while isActive is
 * false.
 */
#include "game/stock/StoragePlaceDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "game/core/events/StockEvents.h"
#include "game/settings/SFX.h"
#include "game/stock/StorageItem.h"

namespace game {

void StoragePlaceDetector::Awake() {
  // Idle until its stand is picked up.
  if (isActive) return;
  if (engine::Collider* trigger = footprint()) trigger->SetEnabled(false);
  SetEnabled(false);
}

void StoragePlaceDetector::OnEnable() {
  EventsManager::OnStorageRotated.Add(this, &StoragePlaceDetector::RotateStorage);
}

void StoragePlaceDetector::OnDisable() {
  EventsManager::OnStorageRotated.Remove(this, &StoragePlaceDetector::RotateStorage);
}

// The first trigger collider on the object counts as the footprint; the result is null if there is
// none, and callers check for that.
engine::Collider* StoragePlaceDetector::footprint() const {
  for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>())
    if (collider->isTrigger()) return collider;
  return nullptr;
}

void StoragePlaceDetector::SetData(bool activeStatus, StorageItem& storageItem) {
  isActive = activeStatus;
  if (boundaryLine) boundaryLine->SetActive(activeStatus);
  if (activeStatus) {
    storageTrans = &storageItem.gameObject();
    highlighter = storageItem.highlighter;
    // Starts out as a good spot; an overlap that is already there shows with the first
    // OnTriggerStay.
    UpdateHighlighter(true);
  }
  if (engine::Collider* trigger = footprint()) trigger->SetEnabled(activeStatus);
  SetEnabled(activeStatus);
}

void StoragePlaceDetector::Update() {
  // Written anew on each update, because the stand hangs on the player and would otherwise turn
  // along.
  if (isActive && storageTrans) storageTrans->transform().SetEulerAngles(worldRotation);
}

void StoragePlaceDetector::RotateStorage(bool isRight) {
  if (!isActive) return;
  // From 0, a right turn gives -90 and a left turn 90. The angle is not wrapped, so four right
  // turns give -360, the same orientation. The next Update applies it.
  worldRotation.y += isRight ? -kRotationStep : kRotationStep;
  PlaySfx(&SFX::storageRot_clip);
}

// The floor is no obstacle: a stand is put down on it whatever the height it is carried at, and
// a player looking down to place it carries it into the floor.
bool StoragePlaceDetector::Blocks(const engine::Collider& other) {
  // The layer is looked up by name once, on the first call, and reused after that.
  static const int ground = engine::Layers::NameToLayer("Ground");
  return other.gameObject().layer != ground;
}

void StoragePlaceDetector::OnTriggerStay(engine::Collider& other) {
  if (!isActive || !Blocks(other)) return;
  // Acting on stay and not just on entry matters with two obstacles: when one leaves,
  // OnTriggerExit reports a free spot, and the next stay call for the other one takes that back.
  UpdateHighlighter(false);
  EventsManager::DoFireUpdatePlaceStorageUI(false);
}

void StoragePlaceDetector::OnTriggerExit(engine::Collider& other) {
  if (!isActive || !Blocks(other)) return;
  UpdateHighlighter(true);
  EventsManager::DoFireUpdatePlaceStorageUI(true);
}

void StoragePlaceDetector::UpdateHighlighter(bool enable) {
  if (highlighter) highlighter->color = enable ? goodColor : badColor;
}

}  // namespace game
