/*
 * Declares the hub events for a worker's licence, hiring, rejection and interaction, and one query
 * that returns a worker to the caller.
 */
#pragma once
// Workers: hiring and talking to them.
#include "game/core/events/HubEvent.h"

namespace game::EventsManager {

HUB_EVENT(OnWorkerLicenseBought, DoFireOnWorkerLicenseBought);
HUB_EVENT(OnWorkerInteract, DoFireOnWorkerInteract, WorkerAI*);
HUB_EVENT(OnWorkerHired, DoFireOnWorkerHired);
HUB_EVENT(OnWorkerRejected, DoFireOnWorkerRejected);
HUB_QUERY(GetWokerAI, OnGetRestockerWorkerAI, GetRestockerWorkerAI, WorkerAI*());

}  // namespace game::EventsManager
