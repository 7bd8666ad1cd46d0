/*
 * Carries a customer's payment from the hand to the till and back. Start records the resting
 * place, SetData ties the item to a customer and counter, and Interact turns a tap into the
 * payment event. A card's flight runs as a coroutine beside that event, so the sale goes on
 * without waiting for it to land.
 */
#include "game/checkout/PaymentItem.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Wired.h"
#include "game/checkout/CheckoutItem.h"
#include "game/checkout/TillFeedback.h"
#include "game/core/events/CheckoutEvents.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerStateManager.h"
#include "game/stock/ClotheData.h"

namespace game {

using P = PaymentItem;

void P::OnEnable() { EventsManager::OnPaymentComplete.Add(this, &P::ResetLocation); }
void P::OnDisable() { EventsManager::OnPaymentComplete.Remove(this, &P::ResetLocation); }

void P::Start() {
  engine::Transform& t = transform();
  // A null parent is remembered as such, and ResetLocation then puts the card back without one.
  startParent = t.parent() ? &t.parent()->gameObject() : nullptr;
  startPosition = t.localPosition();
  startRotation = t.localEulerAngles();
}

void P::SetData(CustomerStateManager& manager) {
  ai = manager.AI;
  counter = ai ? ai->checkoutCounter : nullptr;
  gameObject().SetActive(true);
}

void P::SetInteractable(bool status) {
  SetHighlighter(status);
  SetTouchInput(status);
}

void P::SetTouchInput(bool activeStatus) {
  RETURN_IF_UNWIRED(touchInputObject);
  touchInputObject->layer = engine::Layers::NameToLayer(ClotheData::kLayerTouchInput);
  touchInputObject->SetActive(activeStatus);
}

void P::Interact() {
  // With a cashier at the counter the tap is ignored.
  if (counter && counter->cashierOnCounter) return;
  SetInteractable(false);
  if (type == PaymentMethod::Cash) {
    gameObject().SetActive(false);
    PlaySfx(&SFX::cstmrCashPick_clip);
  } else {
    // Ends an earlier flight first, so that two routines never move the same card.
    StopCoroutine(Cor_Lerp);
    Cor_Lerp = StartCoroutine(FlyToCardPoint());
    PlaySfx(&SFX::cstmrCardPick_clip);
  }
  if (ai && ai->anim) ai->anim->SetBool(CustomerAI::kPaying, false);
  EventsManager::DOFireOnPaymentRecieved(type);
}

engine::Routine P::FlyToCardPoint() {
  engine::GameObject* point = counter && counter->cardPoint ? counter->cardPoint.get() : nullptr;
  if (!point) co_return;
  engine::Transform& card = transform();
  card.SetParent(&point->transform());
  // Each step covers a fraction t of the distance still left, so the card speeds up: with frames
  // of 0.1 s, 0.9 of the way remains after the first and 0.72 after the second. Once t reaches 1
  // the step lands on the point and the loop ends.
  for (float t = 0; engine::Distance(card.position(), point->transform().position()) > kCardArrived;) {
    t += engine::Time::deltaTime();
    card.SetLocalPosition(engine::Lerp(card.localPosition(), {}, std::clamp(t, 0.0f, 1.0f)));
    card.SetLocalRotation(engine::Quat::Slerp(card.localRotation(), {}, t));
    co_await engine::NextFrame{};
  }
  card.SetLocalPosition({});
  card.SetLocalRotation({});
}

void P::ResetLocation() {
  if (type == PaymentMethod::Cash) return;
  // The sale may complete in mid-flight; a routine left running would go on moving the card after
  // its return.
  StopCoroutine(Cor_Lerp);
  gameObject().SetActive(false);
  engine::Transform& t = transform();
  // The parent comes first, as the local position and angles below are relative to it.
  t.SetParent(startParent ? &startParent->transform() : nullptr);
  t.SetLocalPosition(startPosition);
  t.SetLocalEulerAngles(startRotation);
}

}  // namespace game
