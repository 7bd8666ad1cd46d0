#pragma once
// Services: the player's consent to analytics.
#include "game/core/events/HubEvent.h"

namespace game::EventsManager {

// The stored answer ("UserConsent") changed.
HUB_EVENT(OnConsentChanged, DoFireOnConsentChanged);

}  // namespace game::EventsManager
