#pragma once
// The premises: opening the shop and its dirt.
#include "game/core/events/HubEvent.h"

namespace game::EventsManager {

HUB_QUERY(GetOpClShop, GetOpClShopItem, DoFireGetOpClShopItem, OpClShopItem*());
HUB_EVENT(OnUpdateStoreItemState, DOFireOnUpdateStoreItemState);
HUB_QUERY(DisableAllDirt, IsThereAnyTrashDirt, DOFireIsThereTrashDirt, bool());
// The floor-cleaning service: all dirt goes, now and for the rest of the day.
HUB_EVENT(OnRemoveAllDirt, DOFireOnRemoveAllDirt);

}  // namespace game::EventsManager
