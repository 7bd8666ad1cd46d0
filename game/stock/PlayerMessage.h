#pragma once
// A short message for the player on the instruction line, which hides itself after a while.
#include <string_view>

#include "game/core/events/PlayerEvents.h"

namespace game {

inline void ShowPlayerMessage(std::string_view text) {
  EventsManager::DOFireUpdateInstruction(text);
  EventsManager::DOFireEnableInstruction(true);
}

}  // namespace game
