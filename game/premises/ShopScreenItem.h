#pragma once
// A fixture in the shop that opens the shop screen on its own tab when tapped or used with
// Interact: the laptop on the store tab, the growth sign on the sections.
#include "engine/core/Handle.h"
#include "game/stock/Item.h"

namespace game {

class ShopScreenItem : public Item {
 public:
  engine::Handle<engine::GameObject> touchInputObject;

  void OnEnable() override;
  void OnDisable() override;

  void OnItemCrosshair(Item* item);
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }
  void SetTouchInput(bool activeStatus) { SetObjectActive(touchInputObject, activeStatus); }
  void Interact() override;

 protected:
  // Where the screen opens, and what else using the fixture does.
  virtual int Panel() const = 0;
  virtual int SubPanel() const = 0;
  virtual void OnOpened() {}
};

// Opens the shop screen on the products; its click is the laptop's own.
class LaptopItem : public ShopScreenItem {
 public:
  static constexpr int kTutorialLaptopStep = 10;

  void OnEnable() override;
  void OnDisable() override;
  LaptopItem* GetLaptopItem() { return this; }

 protected:
  int Panel() const override;
  int SubPanel() const override;
  void OnOpened() override;
};

// Opens the shop screen on the shop's sections.
class GrowthSignItem : public ShopScreenItem {
 protected:
  int Panel() const override;
  int SubPanel() const override;
};

}  // namespace game
