#pragma once
// Settings and customization changed by the player.
#include "game/core/events/HubEvent.h"

namespace game::EventsManager {

HUB_EVENT(OnUpdateSensitivity, DoFireOnUpdateSensitivity, float);
HUB_EVENT(OnUpdateMusicVolume, DoFireOnUpdateMusicVolume, float);
HUB_EVENT(OnUpdateShadows, DoFireOnUpdateShadows, bool);
HUB_EVENT(OnCustomizationSaved, DoFireOnCustomizationSaved);

}  // namespace game::EventsManager
