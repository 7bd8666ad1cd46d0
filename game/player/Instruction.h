#pragma once
// A short message for the player on the instruction line, which hides itself after a few seconds.
#include <string_view>

#include "game/core/EventsManager.h"

namespace game {

inline void ShowInstruction(std::string_view text) {
  EventsManager::DOFireUpdateInstruction(text);
  EventsManager::DOFireEnableInstruction(true);
}

}  // namespace game
