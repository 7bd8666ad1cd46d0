#pragma once
// The HUD canvas: the tutorial's step counter shown above the highlighted object.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class HudCanvas : public engine::Component {
 public:
  engine::Handle<engine::Text> instructionCountText;

  // "{step}/{instrLength}" with the stored tutorial step.
  void SetTutCount(int instrLength);
};

}  // namespace game
