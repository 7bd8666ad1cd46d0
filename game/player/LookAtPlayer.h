#pragma once
// Keeps an object turned towards the player's camera (thought bubbles, name tags).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class LookAtPlayer : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;

  void Start() override;
  void Update() override;
};

}  // namespace game
