#pragma once
// Progression: cash, energy, store level and the tutorial.
#include "game/core/Ledger.h"
#include "game/core/events/HubEvent.h"

namespace game::EventsManager {

HUB_EVENT(OnUpdateCash, DOFireOnUpdateCash);
HUB_EVENT(OnUpdateEnergy, DOFireOnUpdateEnergy);
// A change of the balances as booked: its cause, the cash and the energy it moved.
HUB_EVENT(OnLedgerBooked, DoFireOnLedgerBooked, LedgerCause, float, int);
HUB_EVENT(OnUpdateStoreLevel, DOFireOnUpdateStoreLevel);
// Fractions of the level target; 1 or more means the level was reached.
HUB_EVENT(OnUpdateStoreLevelBar, DOFireOnUpdateStoreLevelBar, float, float);
HUB_EVENT(OnTutorialStepUpdate, DoFireOnTutorialStepUpdate);
HUB_EVENT(OnTutHandUpdate, DoFireOnTutHandUpdate, int, bool);

}  // namespace game::EventsManager
