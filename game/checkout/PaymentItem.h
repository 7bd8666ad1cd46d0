#pragma once
// A customer's card or cash, held out at the till once the last item is scanned. Tapping it
// takes the payment: the cash goes into the till, the card onto the counter, and the monitor
// opens the matching panel. After the sale the card goes back into the customer's hand.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/Enums.h"
#include "game/stock/Item.h"

namespace game {

class CheckoutItem;
class CustomerAI;
class CustomerStateManager;

class PaymentItem : public Item {
 public:
  static constexpr float kCardArrived = 0.05f;  // distance at which the card lies on its point

  engine::Handle<engine::GameObject> touchInputObject;
  PaymentMethod type = PaymentMethod::Card;
  engine::Handle<engine::GameObject> startParent;
  engine::Vec3 startPosition, startRotation;  // local, Euler degrees
  engine::Handle<CustomerAI> ai;
  engine::Handle<CheckoutItem> counter;
  engine::RoutineId Cor_Lerp = 0;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // The customer holds this out: remembers the customer and its counter and shows itself.
  void SetData(CustomerStateManager& manager);
  void SetInteractable(bool status);
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }
  void SetTouchInput(bool activeStatus);
  void Interact() override;
  // After the sale (on OnPaymentComplete) the card goes back to the customer's hand, hidden.
  void ResetLocation();

 private:
  engine::Routine FlyToCardPoint();
};

}  // namespace game
