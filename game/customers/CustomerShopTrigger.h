#pragma once
// The trigger volume across the street walk at the shop's entrance. A customer walking into it
// enters the shop when fewer than six are inside, the counter has a free queue place and a
// shopping list can be drawn: from the products on the stands when the favour test passes and
// the stands hold any, otherwise from the products of the unlocked licences.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/Enums.h"

namespace game {

class CustomerAI;
class CustomersManager;

class CustomerShopTrigger : public engine::Component {
 public:
  static constexpr int kMaxCustomersInShop = 6;

  engine::Handle<CustomersManager> customerManager;
  std::vector<int> usedValues;  // source indexes visited during one selection
  bool dayEnded = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void DayEnded() { dayEnded = true; }
  // Before the day's end and while fewer than six customers are inside.
  bool IsAdmitting() const;
  // The entrance decision with the favour test already drawn. True when the customer entered;
  // a customer on the street who is turned away is announced with the reason.
  bool TryAdmit(CustomerAI& customer, bool favourable);
  bool AnyProductsFromShop(CustomerAI& customer);
  bool AnyProductsFromLicense(CustomerAI& customer);

 private:
  void Refuse(const CustomerAI& customer, EntranceRefusal why);
  bool QueueHasRoom() const;
  bool CanTakeList(const CustomerAI& customer) const;
  int ProductsOnStands() const;
  void ProductsFound(CustomerAI& customer);
};

}  // namespace game
