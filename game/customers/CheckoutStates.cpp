/*
 * Runs a customer's time at the counter as a chain of states. The customer walks to the counter's
 * front, takes a queue place and turns to its facing, then waits, and later holds out a payment
 * item. Each state works on the CustomerAI reached through the state manager, whose isInLine and
 * checkoutCounterPoint carry the queue place from one state to the next. Where the way is closed
 * or no place is free, the state calls LeaveShop, which itself switches the state, so the code
 * returns straight after it.
 */
#include "game/customers/CheckoutStates.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/checkout/CheckoutItem.h"
#include "game/checkout/PaymentItem.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerStateManager.h"

namespace game {

using Travel = CustomerAI::Travel;

namespace {

constexpr int kMaxWaitPose = 4;
// A customer whose walk settled short of its queue place (someone stood there as it came, or the
// crowd's keeping-apart held it between two others) steps straight on to it once the place is
// free, looking this often. One rooted further off, in a jam, waits where it stands.
constexpr float kLookSeconds = 1;
constexpr float kShortOfPlace = 0.45f;  // farther than a walk's own stop
constexpr float kOnThePlace = 0.7f;     // another queued customer this near the place stands on it

// Without a point the customer's own position becomes the destination.
void Walk(CustomerAI& ai, const engine::Handle<engine::GameObject>& point) {
  ai.AgentAnimUpdate(true, CustomerAI::kWalking,
                     point ? point->transform().position() : ai.transform().position(), ai.walkSpeed);
}

void Stop(CustomerAI& ai) { ai.AgentAnimUpdate(false, CustomerAI::kWalking, {}, 0); }

// A quaternion and its negative are the same rotation, hence the abs; the min keeps a dot product
// rounded above 1 out of acos. A dot of 0.7071 gives 2 * 45 = 90 degrees.
float AngleBetween(const engine::Quat& a, const engine::Quat& b) {
  return 2 * std::acos(std::min(std::abs(engine::Dot(a, b)), 1.0f)) * engine::kRad2Deg;
}

}  // namespace

// ---- HeadChat ----

void HeadChat::Begin(const CheckoutItem* counter, const CustomerAI& self) {
  ai.Reset(counter ? counter->Head() : nullptr);
  timer = 0;
  // Without a counter the handle is empty and cannot match, so no chat follows.
  firstOnCounter = ai.get() == &self;
  chatActivated = false;
  timerTarget = engine::Random::Range(kMinDelay, kMaxDelay + 1);
}

void HeadChat::Update(float dt) {
  if (!firstOnCounter || chatActivated) return;
  timer += dt;
  if (timer <= static_cast<float>(timerTarget)) return;
  if (ai) ai->SetChat();
  // Both flags are settled even if the head has gone meanwhile, so there is one attempt for each
  // Begin.
  firstOnCounter = false;
  chatActivated = true;
}

// ---- GoToCounter ----

void C_GoToCounterState::EnterState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  if (!ai.checkoutCounter) {
    ai.LeaveShop();
    return;
  }
  standPoint = ai.checkoutCounter->frontPoint;
  Walk(ai, standPoint);
}

void C_GoToCounterState::UpdateState(CustomerStateManager& m) {
  switch (m.AI->TravelStatus()) {
    case Travel::Arrived: m.SwitchState(m.GoToCounterLineState); return;
    case Travel::Blocked: m.AI->LeaveShop(); return;
    case Travel::Walking: return;
  }
}

void C_GoToCounterState::ExitState(CustomerStateManager& m) { Stop(*m.AI); }

// ---- GoToCounterLine ----

void C_GoToCounterLineState::EnterState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  lerp = 0;
  // A customer sent here again while in line keeps its place and just walks to its current
  // checkoutCounterPoint; taking another would count it twice.
  if (!ai.isInLine) {
    counter = ai.checkoutCounter;
    if (!counter || !counter->HasFreeQueuePlace()) {
      engine::Log::Warning("No free queue place at the counter for \"{}\"", ai.gameObject().name);
      ai.LeaveShop();
      return;
    }
    // The count of taken places is also the index of the next free one: with 2 taken, index 2 is
    // the third place, and the count then becomes 3. Read it before raising it.
    ai.checkoutCounterPoint = counter->customerStandPoints[static_cast<size_t>(counter->cusStandPointsCount)];
    ++counter->cusStandPointsCount;
    counter->UpdateWaitingList(ai, true);
  }
  standPoint = ai.checkoutCounterPoint;
  standPointReached = false;
  Walk(ai, standPoint);
  ai.isInLine = true;
}

void C_GoToCounterLineState::UpdateState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  if (!standPointReached) {
    switch (ai.TravelStatus()) {
      case Travel::Walking: return;
      case Travel::Blocked:
        // Held up in the queue, the customer keeps its place where it stands.
        if (ai.DestinationUnreachable()) {
          ai.LeaveShop();
          return;
        }
        [[fallthrough]];
      case Travel::Arrived:
        // From the next update on, the travel status is no longer asked and only the turn runs,
        // until EnterState clears the flag.
        standPointReached = true;
        Stop(ai);
        return;
    }
  }
  lerp += engine::Time::deltaTime();
  // With no stand point the goal is the present rotation, so there is nothing to turn.
  const engine::Quat goal = standPoint ? standPoint->transform().rotation() : ai.transform().rotation();
  ai.TurnTowards(goal, lerp);
  const engine::Quat now = ai.transform().rotation();
  // Near a dot product of 1, acos magnifies rounding into a visible part of a degree, so an exact
  // match is tested first.
  if (now == goal || AngleBetween(now, goal) < kFacedDegrees) m.SwitchState(m.CheckoutWaitState);
}

void C_GoToCounterLineState::ExitState(CustomerStateManager& m) { Stop(*m.AI); }

// ---- CheckoutWait ----

void C_CheckoutWaitState::EnterState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  counter = ai.checkoutCounter;
  if (counter) counter->SetCustomer();
  sinceLook = 0;
  steppingOn = false;
  turnLerp = -1;
  // The first stand point is the one at the till and gets pose 0; the places behind it draw a pose
  // from 1 to 4.
  const bool atTill = counter && !counter->customerStandPoints.empty() &&
                      ai.checkoutCounterPoint == counter->customerStandPoints.front();
  waitType = atTill ? 0 : engine::Random::Range(1, kMaxWaitPose + 1);
  chat.Begin(counter.get(), ai);
  if (ai.anim) {
    // The pose number is set before the flag, so it is already chosen when waiting begins.
    ai.anim->SetInteger(CustomerAI::kWaitType, waitType);
    ai.anim->SetBool(CustomerAI::kWaiting, true);
  }
}

void C_CheckoutWaitState::UpdateState(CustomerStateManager& m) {
  const float dt = engine::Time::deltaTime();
  chat.Update(dt);
  CustomerAI& ai = *m.AI;
  // While stepping, the update ends here, after the chat. If the place itself vanishes the step
  // counts as over, and the walking flag is cleared all the same.
  if (steppingOn) {
    // Straight, not by the agent: the crowd would hold it where it stood. The queue line is clear
    // of fixtures, and the place was free.
    if (ai.checkoutCounterPoint && !ai.StepTowards(ai.checkoutCounterPoint->transform().position(), ai.walkSpeed))
      return;
    steppingOn = false;
    turnLerp = 0;
    if (ai.anim) ai.anim->SetBool(CustomerAI::kWalking, false);
  }
  // A turnLerp of 0 or more marks a turn in progress. Its seconds go to TurnTowards until the
  // angle is under the limit, and no look at the place happens meanwhile.
  if (turnLerp >= 0 && ai.checkoutCounterPoint) {  // back to facing the till
    turnLerp += dt;
    const engine::Quat goal = ai.checkoutCounterPoint->transform().rotation();
    ai.TurnTowards(goal, turnLerp);
    if (AngleBetween(ai.transform().rotation(), goal) < C_GoToCounterLineState::kFacedDegrees) turnLerp = -1;
    return;
  }
  sinceLook += dt;
  if (sinceLook < kLookSeconds) return;
  sinceLook = 0;
  if (!ai.checkoutCounterPoint || !counter) return;
  const engine::Vec3 place = ai.checkoutCounterPoint->transform().position();
  const float distance = FlatDistance(ai.transform().position(), place);
  // At 0.3 from the place the customer already stands on it; beyond kCloseEnough it stays where it
  // is.
  if (distance <= kShortOfPlace || distance > CustomerAI::kCloseEnough) return;
  // The customer is in this list itself and must be passed over, as must handles whose customer
  // has gone. Another one 0.5 from the place takes it, one at 0.8 does not.
  const bool taken = std::any_of(counter->waitingCustomers.begin(), counter->waitingCustomers.end(),
                                 [&](const engine::Handle<CustomerAI>& other) {
                                   return other && other.get() != &ai &&
                                          FlatDistance(other->transform().position(), place) < kOnThePlace;
                                 });
  if (taken) return;
  steppingOn = true;
  if (ai.anim) ai.anim->SetBool(CustomerAI::kWalking, true);
}

void C_CheckoutWaitState::ExitState(CustomerStateManager& m) {
  if (m.AI->anim) m.AI->anim->SetBool(CustomerAI::kWaiting, false);
  // A switch in mid-step means UpdateState will not end the step, so the walking flag has to be
  // cleared here.
  if (steppingOn && m.AI->anim) m.AI->anim->SetBool(CustomerAI::kWalking, false);
  steppingOn = false;
}

// ---- Payment ----

void C_PaymentState::EnterState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  timer = 0;
  paymentOffered = false;
  if (ai.anim) ai.anim->SetBool(CustomerAI::kPaying, true);
  // Hides the items before one is drawn, so a choice from an earlier payment does not stay visible
  // beside the new one.
  ai.DisablePayements();
  paymentItem.Reset();
  if (!ai.paymentItems.empty()) {
    paymentItem = ai.paymentItems[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(ai.paymentItems.size())))];
    // An item with a PaymentItem component is handed the state manager; a plain object is merely
    // shown.
    if (PaymentItem* payment = paymentItem ? paymentItem->GetComponent<PaymentItem>() : nullptr)
      payment->SetData(m);
    else if (paymentItem)
      paymentItem->SetActive(true);
  }
  chat.Begin(ai.checkoutCounter.get(), ai);
}

void C_PaymentState::UpdateState(CustomerStateManager&) {
  const float dt = engine::Time::deltaTime();
  if (!paymentOffered) {
    timer += dt;
    if (timer > kOfferDelay) {
      // Set whether or not the item has a PaymentItem, so the offer is made once per entry.
      paymentOffered = true;
      if (PaymentItem* payment = paymentItem ? paymentItem->GetComponent<PaymentItem>() : nullptr)
        payment->SetInteractable(true);
    }
  }
  chat.Update(dt);
}

void C_PaymentState::ExitState(CustomerStateManager&) {}

}  // namespace game
