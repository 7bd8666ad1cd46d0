#pragma once
// A shop door that swings open away from the player who taps it, and shut again.
#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/stock/Item.h"

namespace game {

class DoorItem : public Item {
 public:
  static constexpr float kSwingTime = 1;

  engine::Handle<engine::GameObject> touchInputObject;
  bool useSlide = false;  // slides between the two end positions instead of swinging
  engine::Vec3 openEndPosition, closeEndPosition;
  engine::Vec3 openRotationFront;  // local Euler degrees, opened by a player in front (+z side)
  engine::Vec3 openRotationBack;
  engine::Vec3 closeRotation;
  float moveSpeed = 5;
  engine::Vec3 targetPoint;
  engine::Handle<engine::GameObject> player;
  bool isOpened = false;
  engine::AudioClipRef openSound, closeSound;
  engine::RoutineId Cor_Lerp = 0;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnItemCrosshair(Item* item);
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }
  void SetTouchInput(bool activeStatus) { SetObjectActive(touchInputObject, activeStatus); }
  // The tap target stays on for the next tap.
  void Interact() override {
    DoorOpenClose();
    SetTouchInput(true);
  }
  void DoorOpenClose();
  // Whether the player stands on the side the door's forward points to.
  bool PlayerInFront() const;

 private:
  engine::Routine Swing(engine::Vec3 target);
};

}  // namespace game
