#pragma once
// Game flow: the day, saving, loading scenes and the debug log.
#include <string_view>

#include "game/core/events/HubEvent.h"

namespace game::EventsManager {

HUB_EVENT(OnDayEnd, DOFireOnDayEnd);
HUB_EVENT(OnSaveGame, DOFireOnSaveGame);
HUB_QUERY(GamePlayManager, GetGameplayManager, DoFireGetGameplayManager, GameplayManager*());
HUB_QUERY(GetLoadingManager, OnGetLoadingManager, DoFireGetLoadingManager, LoadingManager*());
HUB_EVENT(OnLoadScene, DoFireOnLoadScene, std::string_view);
HUB_EVENT(OnDebug, DoFireOnDebug, std::string_view);

}  // namespace game::EventsManager
