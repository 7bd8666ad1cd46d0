#pragma once
// How to declare a new event: add one line to the header of its subsystem in game/core/events/,
//   HUB_EVENT(OnShelfEmptied, DOFireOnShelfEmptied, Storage*);   (a query: HUB_QUERY, see HubEvent.h)
//
// The static hub through which the game's components talk: they subscribe their handlers when
// enabled and remove them when disabled, so a scene reload rewires the game in any order.
// A query with nobody answering yields null (or false). The hub never keeps event arguments.
// List answers point at a list owned by the answerer, valid until that list next changes: copy
// it before doing anything that may change the shop.
//
//   EventsManager::OnUpdateCash.Add(this, &TopBar::UpdateCash);      // in OnEnable
//   EventsManager::OnUpdateCash.Remove(this, &TopBar::UpdateCash);   // in OnDisable
//   EventsManager::DOFireOnUpdateCash();
//
// `EventsManager` is a namespace that each subsystem's header adds to: include only the headers
// whose events a file uses (so a stock event does not recompile the till), and alias it as
// `namespace E = game::EventsManager;`. This header brings them all together.
#include "game/core/events/CheckoutEvents.h"
#include "game/core/events/CustomerEvents.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/PremisesEvents.h"
#include "game/core/events/ProgressionEvents.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/core/events/ServicesEvents.h"
#include "game/core/events/SettingsEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/core/events/WorkerEvents.h"
