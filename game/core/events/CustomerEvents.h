#pragma once
// Customers: the entrance, the visit count and thieves.
#include "game/core/events/HubEvent.h"

namespace game::EventsManager {

HUB_EVENT(OnThiefUpdate, DOFireOnThiefUpdate, bool);
HUB_EVENT(OnUpdateTotalCustomers, DOFireOnUpdateTotalCustomers);
// The entrance's decisions on customers walking by (not on those already on a visit).
HUB_EVENT(OnCustomerAdmitted, DOFireOnCustomerAdmitted, CustomerAI*);
HUB_EVENT(OnCustomerRefused, DOFireOnCustomerRefused, EntranceRefusal);

}  // namespace game::EventsManager
