#pragma once
// What the player talks to on a job candidate: aimed at, it shows its outline and tap target;
// tapped, the interview begins: the candidate stops and turns to the shop, the hiring card
// opens and the player is brought, over a second, to stand in front of the candidate.
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "game/stock/Item.h"

namespace game {

class Pl_Controller;
class WorkerAI;

class WorkerItem : public Item {
 public:
  static constexpr float kGlideSeconds = 1;

  engine::Handle<engine::GameObject> touchInputObject;
  engine::Handle<engine::GameObject> playerStandPoint;
  engine::Handle<WorkerAI> ai;
  engine::Handle<engine::Collider> aimCollider;  // what the crosshair meets

  void OnEnable() override;
  void OnDisable() override;

  void OnItemCrosshair(Item* item);
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }
  void SetTouchInput(bool activeStatus) { SetObjectActive(touchInputObject, activeStatus); }
  void Interact() override;

 private:
  engine::Routine GlidePlayer(engine::Handle<Pl_Controller> player);
  engine::RoutineId glide_ = 0;
};

}  // namespace game
