#include "game/checkout/CheckoutItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerStateManager.h"

namespace game {

namespace {
constexpr int kTutorialServeStep = 8;
}

void CheckoutItem::OnEnable() {
  EventsManager::GetCheckoutItem.Add(this, &CheckoutItem::GetCheckoutItem);
  EventsManager::OnPaymentComplete.Add(this, &CheckoutItem::NextCustomer);
}

void CheckoutItem::OnDisable() {
  EventsManager::GetCheckoutItem.Remove(this, &CheckoutItem::GetCheckoutItem);
  EventsManager::OnPaymentComplete.Remove(this, &CheckoutItem::NextCustomer);
}

bool CheckoutItem::HasFreeQueuePlace() const {
  return cusStandPointsCount < static_cast<int>(customerStandPoints.size());
}

CustomerAI* CheckoutItem::Head() const {
  return waitingCustomers.empty() ? nullptr : waitingCustomers.front().get();
}

void CheckoutItem::UpdateWaitingList(CustomerAI& ai, bool add) {
  if (add) {
    waitingCustomers.emplace_back(&ai);
    return;
  }
  auto it = std::find(waitingCustomers.begin(), waitingCustomers.end(), &ai);
  if (it != waitingCustomers.end()) waitingCustomers.erase(it);
}

void CheckoutItem::SetCustomer() {
  if (customerSet) return;
  CustomerAI* head = Head();
  if (!head) return;
  customerSet = true;
  head->SetShoppingBag(false);
}

void CheckoutItem::NextCustomer() {
  CustomerAI* head = Head();
  if (!head) {
    engine::Log::Warning("The counter was told a payment is complete with nobody in the queue");
    return;
  }
  head->SetShoppingBag(true);
  head->stateManager->SwitchState(head->stateManager->walkState);
  UpdateWaitingList(*head, false);
  head->shopDataAssigned = false;
  head->isInLine = false;
  cusStandPointsCount = std::max(0, cusStandPointsCount - 1);
  customerSet = false;
  DB::SetTotalCustomers(DB::TotalCustomers() + 1);
  MoveQueueUp();
  if (!cashierOnCounter) EventsManager::DOFireOnCheckoutCounterBtn(true);
  if (DB::TutorialStep() == kTutorialServeStep) DB::SetTutorialStep(kTutorialServeStep + 1);
  --DB::CustomersInShop;
}

void CheckoutItem::LeaveQueue(CustomerAI& ai) {
  auto it = std::find(waitingCustomers.begin(), waitingCustomers.end(), &ai);
  if (it == waitingCustomers.end()) return;
  if (it == waitingCustomers.begin()) customerSet = false;
  waitingCustomers.erase(it);
  cusStandPointsCount = std::max(0, cusStandPointsCount - 1);
  MoveQueueUp();
}

void CheckoutItem::MoveQueueUp() {
  // A customer destroyed while queuing leaves no gap.
  std::erase_if(waitingCustomers, [](const engine::Handle<CustomerAI>& c) { return !c; });
  cusStandPointsCount = std::min(cusStandPointsCount, static_cast<int>(waitingCustomers.size()));
  for (size_t i = 0; i < waitingCustomers.size() && i < customerStandPoints.size(); ++i) {
    CustomerAI& customer = *waitingCustomers[i];
    customer.checkoutCounterPoint = customerStandPoints[i];
    customer.stateManager->SwitchState(customer.stateManager->GoToCounterLineState);
  }
}

}  // namespace game
