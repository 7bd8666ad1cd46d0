#pragma once
// The part of a product item that is tapped at the checkout counter to scan it into the bag.
#include "engine/core/Handle.h"
#include "game/stock/Item.h"

namespace game {

class ClotheCounter;
class ClotheData;

// What an item needs of the counter it lies on. The checkout counter implements it; the item
// reaches it through its `counter` field, set when the customer's goods are laid out.
class ProductScanner {
 public:
  virtual bool IsScanning() const = 0;
  virtual void ScanProduct(ClotheCounter& clothe) = 0;

 protected:
  ~ProductScanner() = default;
};

class ClotheCounter : public Item {
 public:
  engine::Handle<engine::GameObject> touchInputObject;  // the item's tap target at the counter
  engine::Handle<ClotheData> clotheData;
  engine::Handle<Item> counter;  // the checkout counter (an Item that is a ProductScanner)

  void SetInteractable(bool status);
  void SetTouchInput(bool activeStatus);
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }
  void Interact() override;
};

}  // namespace game
