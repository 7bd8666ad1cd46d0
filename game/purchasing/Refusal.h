#pragma once
// A purchase the player cannot make: the warning sound and the reason on the message strip.
#include <string_view>

#include "game/settings/SFX.h"
#include "game/stock/PlayerMessage.h"

namespace game {

inline void RefusePurchase(std::string_view reason) {
  PlaySfx(&SFX::warn_clip);
  ShowPlayerMessage(reason);
}

}  // namespace game
