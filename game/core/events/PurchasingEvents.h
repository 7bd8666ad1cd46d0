#pragma once
// Purchasing: the laptop, licences, sections, the cart and deliveries.
#include <vector>

#include "game/core/events/HubEvent.h"

namespace game::EventsManager {

HUB_QUERY(GetLaptop, GetLaptopItem, DoFireGetLaptopItem, LaptopItem*());
HUB_QUERY(OnGetLicense, OnGetLicenseData, DOFireGetLicenseData, const License*(int i));
HUB_QUERY(OnGetAllLicense, OnGetAllLicenseData, DOFireGetAllLicenseData, const std::vector<License>*());
HUB_EVENT(OnLicensePurchased, DOFireOnLicensePurchased);
HUB_EVENT(OnSectionPurchased, DOFireOnSectionPurchased);
HUB_EVENT(OnAddToCart, DOFireOnAddToCart, ClotheDataType, int, float);
// The list is the caller's and is valid during the call only.
HUB_EVENT(OnStartDelivery, DOFireOnStartDelivery, const std::vector<CartData>&);
HUB_EVENT(OnStartSavedDelivery, DOFireOnStartSavedDelivery, const std::vector<CartData>&);
// The shop screen was opened (true) or closed.
HUB_EVENT(OnShopScreenShown, DOFireOnShopScreenShown, bool);
// The deliveries on their way, in queue order: what the delivery save writes. Empty while no
// queue answers.
HUB_QUERY(GetDeliveries, OnGetPendingDeliveries, DoFireGetPendingDeliveries, std::vector<CartData>());
HUB_EVENT(OnDeliveryComplete, DOFireOnDeliveryComplete, Delivery*);

}  // namespace game::EventsManager
