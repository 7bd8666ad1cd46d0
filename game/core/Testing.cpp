/*
 * The first live instance claims ins_; a later copy destroys its own object.
 */
#include "game/core/Testing.h"

#include "engine/core/World.h"

namespace game {

void Testing::Awake() {
  if (ins_ && ins_.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  ins_.Reset(this);
  engine::DontDestroyOnLoad(&gameObject());
}

}  // namespace game
