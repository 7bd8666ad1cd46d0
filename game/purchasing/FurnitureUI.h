#pragma once
// A furniture tile of the store tab: furniture is bought by the piece, each in its own box.
#include "game/purchasing/CartTileUI.h"

namespace game {

class FurnitureUI : public CartTileUI {
 public:
  static constexpr int kTutorialAddStep = 13;

  float unitPrice = 0;  // one piece

  void Start() override { SetAmount(1); }

 protected:
  float UnitPrice() const override { return unitPrice; }
  int TutorialAddStep() const override { return kTutorialAddStep; }
};

}  // namespace game
