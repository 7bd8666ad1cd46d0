#pragma once
// The states that take a customer who has finished shopping to the counter, into a queue place,
// through the wait while its items are scanned, and through offering a card or cash. The
// counter drives the exits: payment once the last item is scanned, the street once it has paid,
// and the queue state again when the queue moves up.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/customers/CustomerBaseState.h"

namespace game {

class CheckoutItem;
class CustomerAI;

// The head of the queue says one chat line after a random delay of 3 to 14 whole seconds.
struct HeadChat {
  static constexpr int kMinDelay = 3;
  static constexpr int kMaxDelay = 14;

  engine::Handle<CustomerAI> ai;  // the head of the queue when the state began
  float timer = 0;
  int timerTarget = 0;
  bool firstOnCounter = false;  // this customer is the head
  bool chatActivated = false;

  void Begin(const CheckoutItem* counter, const CustomerAI& self);
  void Update(float dt);
};

class C_GoToCounterState : public CustomerBaseState {
 public:
  C_GoToCounterState() : CustomerBaseState(CustomerStateId::GoToCounter) {}

  engine::Handle<engine::GameObject> standPoint;

  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
};

// Takes the next queue place (unless the customer already holds one), walks there and turns to
// the place's facing.
class C_GoToCounterLineState : public CustomerBaseState {
 public:
  C_GoToCounterLineState() : CustomerBaseState(CustomerStateId::GoToCounterLine) {}

  static constexpr float kFacedDegrees = 0.1f;

  bool standPointReached = false;
  float lerp = 0;
  engine::Handle<CheckoutItem> counter;
  engine::Handle<engine::GameObject> standPoint;

  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
};

class C_CheckoutWaitState : public CustomerBaseState {
 public:
  C_CheckoutWaitState() : CustomerBaseState(CustomerStateId::CheckoutWait) {}

  engine::Handle<CheckoutItem> counter;
  int waitType = 0;  // 0 at the till, 1 to 4 further back
  HeadChat chat;
  // Stepping on to its place when held up short of it, keeping its pose and chat.
  float sinceLook = 0;
  bool steppingOn = false;
  float turnLerp = -1;  // turning back to face the till after the step; -1 when not

  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
};

// Holds out a card or cash, chosen at random; it can be taken once it has been held out 1.1 s.
class C_PaymentState : public CustomerBaseState {
 public:
  C_PaymentState() : CustomerBaseState(CustomerStateId::Payment) {}

  static constexpr float kOfferDelay = 1.1f;

  float timer = 0;
  bool paymentOffered = false;
  engine::Handle<engine::GameObject> paymentItem;
  HeadChat chat;

  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
};

}  // namespace game
