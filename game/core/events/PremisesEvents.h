#pragma once
// The premises: opening the shop and its dirt.
#include "game/core/events/HubEvent.h"

namespace game::EventsManager {

HUB_QUERY(GetOpClShop, GetOpClShopItem, DoFireGetOpClShopItem, OpClShopItem*());
HUB_EVENT(OnUpdateStoreItemState, DOFireOnUpdateStoreItemState);
HUB_QUERY(DisableAllDirt, IsThereAnyTrashDirt, DOFireIsThereTrashDirt, bool());

}  // namespace game::EventsManager
