#pragma once
#include "game/core/events/HubEvent.h"

// The second hub: the interface language changed, and every language-bound text re-reads itself.
namespace game::EventManager {

HUB_EVENT(UpdateText, DoFireUpdateLanguageText);

}  // namespace game::EventManager
