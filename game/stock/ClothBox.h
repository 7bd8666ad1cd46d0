#pragma once
// A delivery box: one product type, one item per point. Each use hands its next item to the
// player's carry stack; the box removes itself shortly after its last item has gone.
#include "engine/core/Handle.h"
#include "game/core/ClotheDataType.h"
#include "game/core/Enums.h"
#include "game/stock/Item.h"

namespace game {

class ClothSpawner;
class Pl_InteractionsManager;

class ClothBox : public Item {
 public:
  static constexpr float kDestroyDelay = 0.1f;
  static constexpr std::string_view kStackFullMessage = "Stack is Full!";

  engine::Handle<engine::GameObject> touchInput;
  engine::Handle<Pl_InteractionsManager> p_InteractionsManager;
  engine::Handle<ClothSpawner> spawner;
  ClotheDataType productType = ClotheDataType::None;
  BoxType boxType = BoxType::None;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnItemCrosshair(Item* item);
  void Interact() override;
  void DestroyBox();
  // Collider and body: a box in the hands or being placed has no physics.
  void UpdatePhysics(bool enable);
  void SetBoxType(BoxType type) { boxType = type; }
  void SetProductType(ClotheDataType type) { productType = type; }
  void SetTouchInput(bool activeStatus) { SetObjectActive(touchInput, activeStatus); }
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }

 private:
  Pl_InteractionsManager* Hands();
  bool removing_ = false;
};

}  // namespace game
