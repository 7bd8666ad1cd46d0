#pragma once
// The player's hands: one object held alone, or the carry stack of product items, and the
// throw. Any component reaches them through the hands query of the event hub.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class FurnitureBox;
class PickableItem;
class StackHandler;
class StorageItem;
class StoreItem;

class Pl_InteractionsManager : public engine::Component {
 public:
  static constexpr float kDefaultThrowForce = 5;

  engine::Handle<engine::GameObject> pickedItemContainer;  // holds a single object or a carried stand
  engine::Handle<StackHandler> stack;
  engine::Handle<engine::GameObject> throwStartPoint;
  float throwForce = kDefaultThrowForce;
  engine::Handle<PickableItem> singleItem;

  void OnEnable() override;
  void OnDisable() override;

  Pl_InteractionsManager* GetPl_Interaction() { return this; }
  void ItemPickStack(PickableItem* item);
  void ItemPickSingle(PickableItem* item);
  // Throws the single object when it can be thrown, else the top of the stack.
  void ItemThrow();

  // Parts of the single held object, or null.
  StorageItem* GetStorageItem() const;
  FurnitureBox* GetFurnitureBox() const;
  StoreItem* GetStoreItem() const;

  bool IsStackEmpty() const;
  bool IsStackFull() const;
};

}  // namespace game
