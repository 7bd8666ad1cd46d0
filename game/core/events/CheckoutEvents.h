#pragma once
// The till: serving at the counter and taking payment.
#include "game/core/events/HubEvent.h"

namespace game::EventsManager {

HUB_QUERY(GetCheckout, GetCheckoutItem, DoFireGetCheckoutItem, CheckoutItem*());
HUB_EVENT(OnCheckoutCounterBtn, DOFireOnCheckoutCounterBtn, bool);
HUB_EVENT(OnLeaveCheckoutCounter, DOFireOnLeaveCheckoutCounter);
HUB_EVENT(OnProductScanned, DOFireOnProductScanned, float);
// The product type of the item just scanned, raised after its price.
HUB_EVENT(OnProductTypeScanned, DOFireOnProductTypeScanned, ClotheDataType);
HUB_EVENT(OnPaymentRecieved, DOFireOnPaymentRecieved, PaymentMethod);
HUB_EVENT(OnEnablePaymentUI, DOFireOnEnablePaymentUI, PaymentMethod);
HUB_EVENT(OnCompareValueSet, DOFireOnCompareValueSet, float);
HUB_EVENT(OnTotalBillValueSet, DOFireOnTotalBillValueSet, float);
HUB_EVENT(OnReturnCashUpdate, DOFireOnReturnCashUpdate, float);
HUB_EVENT(OnCashReturned, DoFireOnCashReturned, bool, int);
HUB_EVENT(OnCashReturnedReset, DoFireOnCashReturnedReset);
HUB_EVENT(OnPaymentComplete, DoFireOnPaymentComplete);
HUB_EVENT(OnCashierPaymentComplete, DoFireOnCashierPaymentComplete);

}  // namespace game::EventsManager
