/*
 * Runs the till as a cycle around the front customer of a queue. SetCustomer lays out the goods,
 * ScanProduct bills them one by one and sends the customer to pay after the last, and
 * OnPaymentComplete leads to NextCustomer, which frees the place and moves the others up. Interact
 * and LeaveCheckout meanwhile bring the player in and out with a camera coroutine. The two sides
 * meet in customerSet and playerOnCounter: item handles are switched on only when the front
 * customer is set up and the player is at the till.
 */
#include "game/checkout/CheckoutItem.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wired.h"
#include "engine/physics/CharacterController.h"
#include "game/checkout/TillFeedback.h"
#include "game/core/DB.h"
#include "game/core/GameplayManager.h"
#include "game/core/Utilities.h"
#include "game/core/events/CheckoutEvents.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerStateManager.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/Pl_Manager.h"
#include "game/player/Pl_UIManager.h"
#include "game/stock/ClotheData.h"

namespace game {

namespace E = EventsManager;
using C = CheckoutItem;

namespace {
// How a scanned item lands in the bag.
constexpr CR_Data kIntoBag{{0, 0, 0}, {0, 0, 90}, {1, 1, 1}, 0.5f, 0.5f};
constexpr std::string_view kBagEat = "Eat";
}  // namespace

void C::OnEnable() {
  E::GetCheckoutItem.Add(this, &C::GetCheckoutItem);
  E::OnItemInteract.Add(this, &C::OnItemCrosshair);
  E::OnLeaveCheckoutCounter.Add(this, &C::LeaveCheckout);
  E::OnPaymentComplete.Add(this, &C::NextCustomer);
}

void C::OnDisable() {
  E::GetCheckoutItem.Remove(this, &C::GetCheckoutItem);
  E::OnItemInteract.Remove(this, &C::OnItemCrosshair);
  E::OnLeaveCheckoutCounter.Remove(this, &C::LeaveCheckout);
  E::OnPaymentComplete.Remove(this, &C::NextCustomer);
}

void C::Start() { FindPlayer(); }

// Interact calls this again while there is no controller, so a player that could not be found at
// Start is still picked up at the first tap.
void C::FindPlayer() {
  manager = E::DoFireGetGameplayManager();
  const engine::GameObject* player = manager ? manager->player.get() : nullptr;
  const Pl_Manager* parts = player ? player->GetComponent<Pl_Manager>() : nullptr;
  RETURN_IF_UNWIRED(parts);
  p_Controller = parts->pl_Controller;
  p_UIManager = parts->pl_UIManager;
  p_InteractionsManager = parts->pl_InteractionsManager;
  p_camTrans = p_Controller ? p_Controller->camera : nullptr;
}

// Counts places handed out, not customers in the list; the two are separate numbers that
// MoveQueueUp brings back into line.
bool C::HasFreeQueuePlace() const {
  return cusStandPointsCount < static_cast<int>(customerStandPoints.size());
}

// Null for an empty queue and also when the front customer has been destroyed, so callers test the
// result even if the list has entries.
CustomerAI* C::Head() const { return waitingCustomers.empty() ? nullptr : waitingCustomers.front().get(); }

// ---- The player and the till ----

void C::OnItemCrosshair(Item* item) {
  // A held mop leaves the till as it was: the player cannot step behind it with a tool in hand.
  if (cashierOnCounter || (p_InteractionsManager && p_InteractionsManager->GetStoreItem())) return;
  const bool handsFree = !p_InteractionsManager || p_InteractionsManager->IsStackEmpty();
  // The event carries whatever is aimed at, so aiming at another item switches the outline and the
  // tap target off here.
  const bool aimed = item == this && handsFree;
  SetHighlighter(aimed);
  SetTouchInput(aimed);
}

void C::SetTouchInput(bool activeStatus) {
  RETURN_IF_UNWIRED(touchInputObject);
  touchInputObject->layer = engine::Layers::NameToLayer(ClotheData::kLayerTouchInput);
  touchInputObject->SetActive(activeStatus);
}

void C::Interact() {
  if (cashierOnCounter || playerOnCounter) return;
  if (!p_Controller) FindPlayer();
  // Checked before any state changes, so a counter without a till point leaves the player free to
  // walk.
  if (!startPoint) {
    engine::Log::Error("The counter has no till point to step to");
    return;
  }
  playerOnCounter = true;
  if (counterCollider) counterCollider->SetEnabled(false);
  SetHighlighter(false);
  SetTouchInput(false);
  // Controls go off before the glide starts; otherwise player input and LerpCamera would both move
  // the body and the camera.
  SetPlayerControls(false);
  MoveCamera(*startPoint, startCameraRot, true);
  E::DOFireOnCheckoutCounterBtn(true);
  // Does nothing while no customer is set up; SetCustomer then shows the handles itself because
  // playerOnCounter is already true.
  SetItemHandles(true);
  PlaySfx(&SFX::counterEnter_clip);
  if (DB::TutorialStep() == kTutorialTillStep) DB::SetTutorialStep(kTutorialTillStep + 1);
}

void C::LeaveCheckout() {
  if (!playerOnCounter) return;
  playerOnCounter = false;
  if (leavePoint) {
    // Controls and collider stay off during the way out: LerpCamera gives them back at its end.
    // The empty rotation makes the camera look level.
    MoveCamera(*leavePoint, {}, false);
  } else {
    engine::Log::Warning("The counter has no point to leave the till to: the player stays");
    SetPlayerControls(true);
    if (counterCollider) counterCollider->SetEnabled(true);
  }
  SetItemHandles(false);
}

void C::SetPlayerControls(bool enable) {
  if (Pl_Controller* controller = p_Controller.get()) {
    if (controller->controller) controller->controller->SetEnabled(enable);
    controller->isControllable = enable;
  }
  if (p_UIManager) p_UIManager->SetControlsCanvas(enable);
}

void C::MoveCamera(engine::GameObject& target, engine::Vec3 camRot, bool toTill) {
  // Two glides would pull the same body and camera to different goals. Stopping the old one also
  // skips its ending, so an interrupted way out cannot return the controls after the player has
  // stepped back in.
  StopCoroutine(Cor_Lerp);
  Cor_Lerp = StartCoroutine(LerpCamera(&target, camRot, toTill));
}

engine::Routine C::LerpCamera(engine::Handle<engine::GameObject> target, engine::Vec3 camRot, bool toTill) {
  const engine::Quat camTarget = engine::Quat::Euler(camRot);
  // The controller keeps the camera's pitch as `rotation`, with looking up positive.
  const float pitchTarget = -camRot.x;
  float t = 0;
  // t adds up seconds, so the glide takes about one second at most. It ends sooner once the camera
  // has no angle left to turn, or when the goal or the player is gone.
  while (target && p_Controller && p_camTrans && t < 1 &&
         engine::Quat::Angle(p_camTrans->transform().localRotation(), camTarget) > 0) {
    t += engine::Time::deltaTime();
    engine::Transform& body = p_Controller->transform();
    const engine::Transform& goal = target->transform();
    engine::Transform& camera = p_camTrans->transform();
    // Each frame blends from the present pose, so the movement closes a growing share of the
    // remaining gap and settles before t reaches 1.
    body.SetPositionAndRotation(engine::Lerp(body.position(), goal.position(), std::clamp(t, 0.0f, 1.0f)),
                                engine::Quat::Slerp(body.rotation(), goal.rotation(), t));
    camera.SetLocalRotation(engine::Quat::Slerp(camera.localRotation(), camTarget, t));
    // The controller's own pitch follows the camera; a stale value would not match the view when
    // the player gets control back.
    p_Controller->rotation = engine::Lerp(p_Controller->rotation, pitchTarget, std::clamp(t, 0.0f, 1.0f));
    co_await engine::NextFrame{};
  }
  if (toTill) {
    // The loop can end on the camera angle while the body is still on its way, so the till pose is
    // set exactly here.
    if (target && p_Controller) {
      const engine::Transform& goal = target->transform();
      p_Controller->transform().SetPositionAndRotation(goal.position(), goal.rotation());
      p_Controller->rotation = pitchTarget;
    }
    if (p_camTrans) p_camTrans->transform().SetLocalRotation(camTarget);
  } else {
    // Runs even if the goal or the camera vanished during the glide, so the player is not left
    // without controls.
    SetPlayerControls(true);
    if (counterCollider) counterCollider->SetEnabled(true);
  }
}

// ---- The queue ----

void C::UpdateWaitingList(CustomerAI& ai, bool add) {
  if (add) {
    // Only the list grows here; cusStandPointsCount is not raised, so the place has to be counted
    // separately.
    waitingCustomers.emplace_back(&ai);
    return;
  }
  auto it = std::find(waitingCustomers.begin(), waitingCustomers.end(), &ai);
  if (it != waitingCustomers.end()) waitingCustomers.erase(it);
}

void C::SetCustomer() {
  // Repeated calls are harmless to the layout: the flag stays set until NextCustomer or LeaveQueue
  // clears it for the next front customer.
  if (customerSet) return;
  CustomerAI* head = Head();
  if (!head) return;
  customerSet = true;
  head->SetShoppingBag(false);
  ShowCounterBag(true);
  if (playerOnCounter) SetItemHandles(true);
  LayOutItems(*head);
}

void C::ShowCounterBag(bool visible) {
  engine::Transform* bag = bagPoint ? bagPoint->transform().parent() : nullptr;
  if (bag) bag->gameObject().SetActive(visible);
}

void C::SetItemHandles(bool enable) {
  // Before SetCustomer has run, the front customer's goods are not on the counter yet, so their
  // handles stay as they are.
  CustomerAI* head = customerSet ? Head() : nullptr;
  if (!head) return;
  for (const auto& item : head->shoppedProducts) {
    ClotheCounter* handle = item ? item->clothe.get() : nullptr;
    if (!handle) continue;
    handle->gameObject().SetActive(enable);
    handle->SetInteractable(enable);
  }
}

void C::LayOutItems(CustomerAI& head) {
  StopCoroutine(Cor_ProductsPlacing);
  // Two running numbers over one row of places: a list of shirt, shoes, shirt takes places 0, 45
  // and 1.
  int garment = 0, shoe = kGarmentPlaces;
  std::vector<engine::Handle<ClotheData>> items;
  for (const auto& handle : head.shoppedProducts) {
    ClotheData* item = handle.get();
    if (!item) continue;
    int& next = item->IsShoes() ? shoe : garment;
    // The last usable place is 44 for garments and 50 for shoes, or the end of a shorter row. With
    // only 30 points both kinds stop at 29; with none, last is -1 and each item ends in the error
    // branch below.
    const int last = std::min(item->IsShoes() ? kPlaces - 1 : kGarmentPlaces - 1,
                              static_cast<int>(productsPlacePoints.size()) - 1);
    // Shopping lists stay within the places; more would share the last one.
    const int place = std::min(next++, last);
    if (place < 0 || !productsPlacePoints[static_cast<size_t>(place)]) {
      engine::Log::Error("The counter has no place point {} for {}", place, item->gameObject().name);
      continue;
    }
    // The place becomes the parent, so the goal of the glide is simply local zero for all items.
    item->transform().SetParent(&productsPlacePoints[static_cast<size_t>(place)]->transform());
    item->gameObject().SetActive(true);
    if (item->clothe) item->clothe->counter = this;
    items.emplace_back(item);
  }
  // The routine gets its own list of handles because scanning removes entries from the customer's
  // list and items can be destroyed between frames.
  Cor_ProductsPlacing = StartCoroutine(GlideItems(std::move(items)));
}

engine::Routine C::GlideItems(std::vector<engine::Handle<ClotheData>> items) {
  for (float elapsed = 0; elapsed < kLayOutSeconds;) {
    elapsed += engine::Time::deltaTime();
    const float t = std::clamp(elapsed / kLayOutSeconds, 0.0f, 1.0f);
    for (const auto& item : items) {
      if (!item) continue;
      engine::Transform& tr = item->transform();
      tr.SetLocalPosition(engine::Lerp(tr.localPosition(), {}, t));
      tr.SetLocalRotation(engine::Quat::Slerp(tr.localRotation(), engine::Quat{}, t));
      tr.SetLocalScale(engine::Lerp(tr.localScale(), engine::Vec3::One(), t));
    }
    co_await engine::NextFrame{};
  }
  // Zero means that no glide is running; ScanProduct reads it to decide whether there is one to
  // stop.
  Cor_ProductsPlacing = 0;
  SnapItems(items);
}

void C::SnapItems(const std::vector<engine::Handle<ClotheData>>& items) {
  for (const auto& item : items) {
    if (!item) continue;
    engine::Transform& tr = item->transform();
    tr.SetLocalPosition({});
    tr.SetLocalRotation({});
    tr.SetLocalScale(engine::Vec3::One());
  }
}

// ---- Scanning ----

bool C::IsScanning() const { return isScanning && scanned_; }

void C::ScanProduct(ClotheCounter& clothe) {
  CustomerAI* head = Head();
  ClotheData* product = clothe.clotheData.get();
  if (!head || !product || !bagPoint) {
    engine::Log::Warning("{} cannot be scanned: no customer at the till or no bag on the counter",
                         clothe.gameObject().name);
    return;
  }
  auto& list = head->shoppedProducts;
  // A scanned item leaves this list further down, so a second tap on it while it flies ends here
  // and it is billed once.
  if (std::find(list.begin(), list.end(), product) == list.end()) {
    engine::Log::Warning("{} is not the served customer's and is not scanned", product->gameObject().name);
    return;
  }
  // A running glide would keep pulling the item toward local zero of its new parent, the bag,
  // against the arc. The remaining goods are put on their places at once. This has to come before
  // the item changes parent, or the snap would drop it straight into the bag.
  if (Cor_ProductsPlacing) {
    StopCoroutine(Cor_ProductsPlacing);
    Cor_ProductsPlacing = 0;
    SnapItems(list);
  }

  // IsScanning needs both this flag and a live handle, so an item destroyed in flight does not
  // leave the till busy for good.
  isScanning = true;
  scanned_ = &product->gameObject();
  engine::Transform& flying = product->transform();
  flying.SetParent(&bagPoint->transform());
  // Landing can come frames later, so the callback holds handles and does nothing if the counter
  // or the item is gone by then.
  auto landed = [self = engine::Handle<C>(this), item = scanned_](bool) {
    if (self && item) self->OnScanLanded(*item);
  };
  if (Utilities* utils = Utilities::_utils()) {
    utils->StartLerpingInArc(flying, kIntoBag, landed);
  } else {
    Utilities::OnLerpComplete(flying, kIntoBag);
    landed(true);
  }

  const ClotheDataType type = product->ClotheDataType;
  // The first sale of a type without a price takes the product's unit price as its selling price;
  // a price already assigned is kept. It must be stored before the next line reads it for the
  // bill.
  if (!DB::IsBasePriceAlreadyAssigned(type)) DB::SetSellingPrice(type, product->unit_Price);
  E::DOFireOnProductScanned(DB::GetSellingPrice(type));
  E::DOFireOnProductTypeScanned(type);

  // Taken out only after billing; an empty list is what marks the last item and starts the
  // payment.
  std::erase(list, engine::Handle<ClotheData>(product));
  const bool last = list.empty();
  if (last) head->stateManager->SwitchState(head->stateManager->PaymentState);
  PlaySfx(&SFX::prodScanned_clip);
  // Hides the leave button during the payment; NextCustomer or LeaveQueue brings it back.
  if (last) E::DOFireOnCheckoutCounterBtn(false);
}

// A sold item is gone from the shop: it is destroyed rather than kept hidden in the bag, where it
// would pile up all day and still count as stock lying about.
void C::OnScanLanded(engine::GameObject& item) {
  // Another item may have been scanned while this one flew. Then scanned_ already names the newer
  // one, and the till stays busy until that one lands.
  if (scanned_ == &item) {
    isScanning = false;
    scanned_.Reset();
  }
  if (bagAnim) bagAnim->Play(kBagEat, 0, 0);
  item.SetActive(false);
  engine::Destroy(&item);
}

void C::NextCustomer() {
  CustomerAI* head = Head();
  if (!head) {
    engine::Log::Warning("The counter was told a payment is complete with nobody in the queue");
    return;
  }
  head->SetShoppingBag(true);
  ShowCounterBag(false);
  head->stateManager->SwitchState(head->stateManager->walkState);
  // The list holds handles, so head can still be used after its entry is removed. The removal must
  // come before MoveQueueUp, which would otherwise send the served customer back to place 0.
  UpdateWaitingList(*head, false);
  head->shopDataAssigned = false;
  head->isInLine = false;
  cusStandPointsCount = std::max(0, cusStandPointsCount - 1);
  // Without this SetCustomer would return at once and the next customer's goods would not be laid
  // out.
  customerSet = false;
  DB::SetTotalCustomers(DB::TotalCustomers() + 1);
  MoveQueueUp();
  if (!cashierOnCounter) E::DOFireOnCheckoutCounterBtn(true);
  // Moves on from exactly this step, so later sales leave the tutorial alone.
  if (DB::TutorialStep() == kTutorialServeStep) DB::SetTutorialStep(kTutorialServeStep + 1);
}

void C::LeaveQueue(CustomerAI& ai) {
  auto it = std::find(waitingCustomers.begin(), waitingCustomers.end(), &ai);
  if (it == waitingCustomers.end()) return;
  // Only the front customer has a bag and goods on the counter; someone leaving from further back
  // must not disturb the customer being served. The test comes before the erase, which makes the
  // iterator invalid.
  if (it == waitingCustomers.begin()) {
    customerSet = false;
    ShowCounterBag(false);
    // The leave button may have been hidden for this customer's payment.
    if (playerOnCounter && !cashierOnCounter) E::DOFireOnCheckoutCounterBtn(true);
  }
  waitingCustomers.erase(it);
  cusStandPointsCount = std::max(0, cusStandPointsCount - 1);
  MoveQueueUp();
}

void C::MoveQueueUp() {
  // A customer destroyed while queuing leaves no gap.
  std::erase_if(waitingCustomers, [](const engine::Handle<CustomerAI>& c) { return !c; });
  // Destroyed customers did not give their places back, so the count is cut to the number still
  // waiting: with four places handed out and one of four customers destroyed, it falls from 4 to
  // 3.
  cusStandPointsCount = std::min(cusStandPointsCount, static_cast<int>(waitingCustomers.size()));
  for (size_t i = 0; i < waitingCustomers.size() && i < customerStandPoints.size(); ++i) {
    CustomerAI& customer = *waitingCustomers[i];
    // The new place is set before the state switch, so the state starts with the right goal.
    // Customers beyond the last stand point keep their old goal and state.
    customer.checkoutCounterPoint = customerStandPoints[i];
    customer.stateManager->SwitchState(customer.stateManager->GoToCounterLineState);
  }
}

}  // namespace game
