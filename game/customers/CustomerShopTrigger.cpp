/*
 * Decides at the shop entrance whether a customer walking into the volume is refused with a reason
 * or given a shopping list and sent in. OnTriggerEnter draws the favour test and passes it to
 * TryAdmit, which draws a list from the stands or, failing that, from the unlocked licences. Both
 * draws go through AddFromSources and share usedValues as scratch space. The list is already
 * filled when ProductsFound starts the visit.
 */
#include "game/customers/CustomerShopTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/DB.h"
#include "game/core/Utilities.h"
#include "game/core/events/CustomerEvents.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomersManager.h"
#include "game/customers/ShoppingList.h"
#include "game/purchasing/License.h"
#include "game/stock/ClotheData.h"
#include "game/stock/Storage.h"

namespace game {

void CustomerShopTrigger::OnEnable() { EventsManager::OnDayEnd.Add(this, &CustomerShopTrigger::DayEnded); }

void CustomerShopTrigger::OnDisable() {
  EventsManager::OnDayEnd.Remove(this, &CustomerShopTrigger::DayEnded);
}

void CustomerShopTrigger::OnTriggerEnter(engine::Collider& other) {
  CustomerAI* customer = other.gameObject().GetComponentInParent<CustomerAI>();
  if (!customer) return;
  if (!IsAdmitting()) {
    Refuse(*customer, dayEnded ? EntranceRefusal::ShopClosed : EntranceRefusal::ShopFull);
    return;
  }
  TryAdmit(*customer, Utilities::RandomnessIsInFavor());
}

bool CustomerShopTrigger::IsAdmitting() const {
  return !dayEnded && DB::CustomersInShop < kMaxCustomersInShop;
}

// The tests run from the day's end to capacity to goods, so the reported reason is the first that
// applies. An unfavourable draw skips the stands; a favourable one that finds nothing there still
// falls back to the licences.
bool CustomerShopTrigger::TryAdmit(CustomerAI& customer, bool favourable) {
  // A trigger hidden by the closed sign misses the day's end; its customers do not.
  if (dayEnded || customer.dayEnded) {
    Refuse(customer, EntranceRefusal::ShopClosed);
    return false;
  }
  if (!IsAdmitting()) {
    Refuse(customer, EntranceRefusal::ShopFull);
    return false;
  }
  if (favourable && AnyProductsFromShop(customer)) {
    ProductsFound(customer);
    return true;
  }
  if (AnyProductsFromLicense(customer)) {
    ProductsFound(customer);
    return true;
  }
  // Both draws also fail when the queue is full, so the queue is asked again to tell that case
  // from a lack of goods.
  Refuse(customer, QueueHasRoom() ? EntranceRefusal::NothingToBuy : EntranceRefusal::NoQueuePlace);
  return false;
}

void CustomerShopTrigger::Refuse(const CustomerAI& customer, EntranceRefusal why) {
  // A customer on a visit crosses the entrance on its way in or out: that is no decision on it.
  if (!customer.shopDataAssigned) EventsManager::DOFireOnCustomerRefused(why);
}

bool CustomerShopTrigger::QueueHasRoom() const {
  // A missing manager or counter counts as no queue place, so nobody is admitted without a till to
  // pay at.
  const CheckoutItem* counter = customerManager ? customerManager->checkoutCounter.get() : nullptr;
  return counter && counter->HasFreeQueuePlace();
}

bool CustomerShopTrigger::CanTakeList(const CustomerAI& customer) const {
  return !customer.shopDataAssigned && QueueHasRoom();
}

int CustomerShopTrigger::ProductsOnStands() const {
  int total = 0;
  if (customerManager)
    for (const auto& stand : customerManager->storages)
      if (stand) total += static_cast<int>(stand->products.size());
  return total;
}

bool CustomerShopTrigger::AnyProductsFromShop(CustomerAI& customer) {
  if (!CanTakeList(customer)) return false;
  std::vector<ShoppingSource> sources;
  // CanTakeList has already proved customerManager set, because QueueHasRoom fails without it.
  for (const auto& stand : customerManager->storages) {
    ShoppingSource& source = sources.emplace_back();
    if (!stand) continue;
    for (const auto& product : stand->products)
      if (product) source.push_back({product->ClotheDataType, product->IsShoes()});
  }
  return AddFromSources(customer.clotheTypesToBuy, sources, ProductsOnStands(), customer.buyProductsRange,
                        usedValues) > 0;
}

bool CustomerShopTrigger::AnyProductsFromLicense(CustomerAI& customer) {
  if (!CanTakeList(customer)) return false;
  const std::vector<License>* licences = EventsManager::DOFireGetAllLicenseData();
  if (!licences) return false;
  std::vector<ShoppingSource> sources;
  for (const License& licence : *licences) {
    ShoppingSource& source = sources.emplace_back();
    if (!licence.isUnlocked) continue;
    for (ClotheDataType type : licence.products)
      source.push_back({type, GroupOf(type) == ProductGroup::Shoes});
  }
  // The length still depends on the goods on the stands, not on the licences: with a range of (1,
  // 3) and bare stands, Random::Range(1, 1) yields 1, so one entry is wanted.
  return AddFromSources(customer.clotheTypesToBuy, sources, ProductsOnStands(), customer.buyProductsRange,
                        usedValues) > 0;
}

void CustomerShopTrigger::ProductsFound(CustomerAI& customer) {
  const int step = DB::TutorialStep();
  // The tutorial list replaces the drawn one before GoToShop, so a draw must still have succeeded
  // first.
  if (step == 7 || step == 8) ApplyTutorialList(customer.clotheTypesToBuy);
  customer.GoToShop();
  EventsManager::DOFireOnCustomerAdmitted(&customer);
}

}  // namespace game
