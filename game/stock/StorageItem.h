#pragma once
// A stand as a whole: pressed and held, it is picked up and carried in front of the player in
// placement mode until the place button puts it down.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/stock/Item.h"

namespace game {

class Pl_InteractionsDetector;
class Pl_InteractionsManager;
class Storage;
class StoragePlaceDetector;

class StorageItem : public Item {
 public:
  engine::Handle<engine::GameObject> touchInputObject;  // carries the press-and-hold input
  engine::Handle<Storage> storage;
  engine::Vec3 inPlayerPosition;  // local to the player's held-object container while carried
  engine::Handle<StoragePlaceDetector> placeDetector;
  engine::Handle<Pl_InteractionsManager> p_InteractionsManager;
  engine::Handle<Pl_InteractionsDetector> p_InteractionsDetector;
  engine::Handle<engine::GameObject> startParent;  // where all stands live
  bool isStoragePicked = false;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { SetData(); }

  void SetData();
  void OnItemCrosshair(Item* item);
  // Picks the stand up.
  void Interact() override;
  // Puts the carried stand down where it is (the place button).
  void PlaceStorage();
  void UpdatePlayerInteractions(bool enable);
  void SetTouchInput(bool activeStatus) { SetObjectActive(touchInputObject, activeStatus); }
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }

 private:
  // The stand's own solid collider and its hole in the navigation mesh go while it is carried.
  void SetStanding(bool standing);
};

}  // namespace game
