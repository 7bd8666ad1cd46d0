#pragma once
// Where a shoe rack shows one sample pair of the shoes it holds.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class ShoeDisplay : public engine::Component {
 public:
  engine::Handle<engine::GameObject> DisplayPoint;

  // Shows a copy of the model at the display point, unless a sample is already shown there.
  void SetShoesOnDisplay(engine::GameObject& shoeItem);
  void DestroyShoe();
  engine::GameObject* sample() const;
};

}  // namespace game
