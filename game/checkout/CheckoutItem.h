#pragma once
// The checkout counter's queue: a fixed row of queue places in front of the till (place 0 at the
// till), the waiting customers in the order they took their places, head first, and the count of
// places handed out. The head customer is the one being served; when it has paid the counter
// frees it and the queue moves up.
//
// This is the part of the counter the customers need. The till itself (the player stepping
// behind it, laying out and scanning the head customer's items, the bag) belongs with checkout.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class CustomerAI;

class CheckoutItem : public engine::Component {
 public:
  engine::Handle<engine::GameObject> frontPoint;  // customers walk here before taking a place
  std::vector<engine::Handle<engine::GameObject>> customerStandPoints;
  int cusStandPointsCount = 0;  // queue places handed out; the next customer takes this one
  std::vector<engine::Handle<CustomerAI>> waitingCustomers;
  bool customerSet = false;       // the head customer has been set up on the counter
  bool cashierOnCounter = false;  // a hired cashier works the till for the rest of the day

  void OnEnable() override;
  void OnDisable() override;

  CheckoutItem* GetCheckoutItem() { return this; }
  bool HasFreeQueuePlace() const;
  CustomerAI* Head() const;

  void UpdateWaitingList(CustomerAI& ai, bool add);
  // Sets up the head customer once: its bag goes onto the counter.
  void SetCustomer();
  // The head customer has paid: it walks back to the street, is counted as served, and the
  // rest of the queue moves up one place each.
  void NextCustomer();
  // A customer who gives up its place; those behind it move up.
  void LeaveQueue(CustomerAI& ai);

 private:
  void MoveQueueUp();
};

}  // namespace game
