#pragma once
// The tap target on a sneaking thief. Tapping it stops the thief: it falls and drops its goods,
// and the player, who swings the bat, cannot move for a moment.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Highlight.h"
#include "game/stock/Item.h"

namespace game {

class CustomerAI;
class GameplayManager;
class Pl_Controller;

class ThiefItem : public Item {
 public:
  static constexpr float kFreezeTime = 2;

  std::vector<engine::Handle<engine::Highlight>> highlighters;
  engine::Handle<engine::GameObject> touchInputObject;
  engine::Handle<CustomerAI> ai;
  engine::Handle<GameplayManager> manager;
  engine::Handle<Pl_Controller> p_Controller;
  engine::RoutineId Cor_Lerp = 0;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnItemCrosshair(Item* item);
  void SetHighlighter(bool activeStatus) override;
  void SetTouchInput(bool activeStatus) { SetObjectActive(touchInputObject, activeStatus); }
  void Interact() override;

 private:
  void SetCollider(bool enabled);
  engine::Routine FreezePlayer();
};

}  // namespace game
