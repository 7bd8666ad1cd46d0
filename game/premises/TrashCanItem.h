#pragma once
// The trash can: an empty delivery box that enters it (thrown, dropped or carried in) shrinks into
// it and is gone; a box with items left is ignored. The can is not aimed at. Each box has its own
// swallow from its first frame, wherever it came from (a hand, a flight), so none is taken twice
// or left half-way when another follows.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "game/stock/Item.h"

namespace game {

class ClothBox;

class TrashCanItem : public Item {
 public:
  static constexpr float kSwallowedDistance = 0.05f;

  engine::Handle<engine::GameObject> touchInputObject;
  engine::Handle<engine::GameObject> eatenBoxPoint;  // inside the can

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void OnItemCrosshair(Item*);
  void Interact() override {}
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }
  bool IsSwallowing(const ClothBox& box) const;
  int boxesSwallowed() const { return swallowed_; }

 private:
  void Swallow(ClothBox& box);
  engine::Routine Eat(engine::Handle<ClothBox> box);
  std::vector<engine::Handle<ClothBox>> eating_;
  int swallowed_ = 0;
};

}  // namespace game
