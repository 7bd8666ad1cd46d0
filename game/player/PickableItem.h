#pragma once
// The part of an object that lets the player pick it up: a product item joins the carry stack,
// anything else (a furniture box, a shop tool, an empty box) is held alone in the hand.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/stock/Item.h"

namespace engine {
class Rigidbody;
}

namespace game {

class ClotheData;
class Pl_InteractionsManager;
class Throwable;

class PickableItem : public Item {
 public:
  engine::Handle<engine::GameObject> touchInputObject;  // the tap target
  // Pose in the hand for a single pick (rotation in Euler degrees).
  engine::Vec3 inHandPosition;
  engine::Vec3 inHandRotation;
  engine::Vec3 inHandScale{1, 1, 1};
  float fistCloseWeight = 0;  // the arms' closed-fist layer while this object is carried
  engine::Handle<engine::GameObject> meshContainer;  // its subtree changes render layer
  engine::Handle<Pl_InteractionsManager> p_InteractionsManager;
  engine::Handle<Throwable> throwable;
  engine::Handle<engine::Rigidbody> rb;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnItemCrosshair(Item* item);
  void Interact() override;
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }
  void SetInteraction(bool enable);
  void SetTouchInput(bool activeStatus) { SetObjectActive(touchInputObject, activeStatus); }

  // Collider on or off; the body becomes kinematic while off.
  void UpdatePhysics(bool enable);
  // Arrival in the hands: the carried layer and, for a single pick, the exact in-hand pose.
  void PickItemEnd(bool stackEnd);
  // Back in the world after a held tool is put back or used: physics on, hands empty.
  void ResetPickableItem();
  // Stops the flight into the hand (the object is thrown before it arrives).
  void StopHandFlight();

  bool IsProductItem() const;
  // Whether the object may only be picked while the carry stack is empty (furniture boxes).
  bool NeedsEmptyStack() const;

  // The player's hands, asked for again when the remembered ones have gone.
  Pl_InteractionsManager* Hands();

 private:
  void AddToStack();
  void PickUpItem();
  void SingleItemPick();
  static void PlayPickSound();

  engine::RoutineId handFlight_ = 0;
};

}  // namespace game
