/*
 * Declares the hub fields and raisers through which item handling and on-screen instructions are
 * announced, plus one query that fetches the interactions manager.
 */
#pragma once
// The player: interaction, held objects and the message strip.
#include <string_view>

#include "game/core/events/HubEvent.h"

namespace game::EventsManager {

HUB_EVENT(OnItemInteract, DoFireOnItemInteract, Item*);
HUB_QUERY(GetPl_Interaction, OnGetPl_Interaction, GetPl_InteractionManager, Pl_InteractionsManager*());
HUB_EVENT(OnItemPickStack, DoFireOnItemPickStack, PickableItem*);
HUB_EVENT(OnItemPickSingle, DoFireOnItemPickSingle, PickableItem*);
HUB_EVENT(OnItemThrowBtnPress, DoFireOnItemThrowBtnPress);
HUB_EVENT(OnItemThrow, DoFireOnItemThrow, Throwable*);
HUB_EVENT(OnUpdateStoreItemBtn, DoFireOnUpdateStoreItemBtn, bool);
// A string_view owns no characters, so a handler that keeps the text must copy it.
HUB_EVENT(OnUpdateInstruction, DOFireUpdateInstruction, std::string_view);
HUB_EVENT(OnEnableInstruction, DOFireEnableInstruction, bool);

}  // namespace game::EventsManager
