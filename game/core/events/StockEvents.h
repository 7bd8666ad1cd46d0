/*
 * Declares the hub events that announce changes to goods, boxes, storages and price labels,
 * together with queries that fetch the spawner, a product's template and the storages. Senders
 * call the raiser, handlers subscribe to the field, and a query hands its handler's answer back to
 * the caller.
 */
#pragma once
// Stock: items, boxes, spawning, stands and their prices.
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/events/HubEvent.h"

namespace game::EventsManager {

HUB_EVENT(OnSpawnItem, DOFireOnSpawnItem, ClotheDataType);
HUB_EVENT(OnDestroyBox, DOFireOnDestroyBox, ClothBox*);
HUB_EVENT(OnDestroyFurnitureBox, DOFireOnDestroyFurnitureBox, FurnitureBox*);
HUB_EVENT(OnDestroyAllEmptyBox, DOFireOnDestroyAllEmptyBox);
HUB_QUERY(GetItemSpawner, OnGetItemSpawner, DOFireGetItemSpawner, ItemSpawner*());
HUB_QUERY(GetProduct, OnGetProduct, DoFireGetProduct, const engine::Template*(ClotheDataType product));
HUB_EVENT(OnUpdateStoreClotheList, DoFireOnUpdateStoreClotheList, ClotheData*, bool);
HUB_EVENT(OnUpdateRestockerClotheList, DoFireOnUpdateRestockerClotheList, ClotheData*, bool);
HUB_EVENT(OnUpdateStockAmount, DOFireOnUpdateStockAmount);
// The answer points to the list instead of copying it, and its entries are handles, so test both
// the pointer and each entry before use.
HUB_QUERY(GetAllStrgs, GetAllStorages, DoFireGetAllStorages, const std::vector<engine::Handle<Storage>>*());
HUB_QUERY(GetStrgContainer, GetStorageContainer, DoFireGetStorageContainer, engine::Transform*());
HUB_EVENT(OnUpdateStorages, DoFireOnUpdateStorages);
HUB_EVENT(OnStoragePlaceInteract, DoFireOnStoragePlaceInteract, bool);
HUB_EVENT(UpdatePlaceStorageUI, DoFireUpdatePlaceStorageUI, bool);
HUB_EVENT(OnStorageRotated, DoFireOnStorageRotated, bool);
HUB_EVENT(OnStoragePlaced, DoFireOnStoragePlaced);
HUB_EVENT(SetPriceLabelsActiveState, DoFireSetPriceLabelsActiveState);
HUB_EVENT(UpdatePriceLabelPrice, DoFireUpdatePriceLabelPrice);
HUB_EVENT(OnEditPrice, DOFireOnEditPrice, ClotheData*);

}  // namespace game::EventsManager
