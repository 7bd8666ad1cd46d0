/*
 * Holds what one customer carries through its visits and provides the actions its states call.
 * SetData takes the route and counter from the manager and then starts the state machine, so the
 * fields are filled before the first state runs. From there control moves by SwitchState: GoToShop
 * begins a visit, LeaveShop breaks one off, and ResetCustomer puts the customer back at the start.
 * Changes of store level and the end of the day arrive through hub events while the component is
 * enabled.
 */
#include "game/customers/CustomerAI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Wired.h"
#include "engine/core/World.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/DB.h"
#include "game/core/events/CustomerEvents.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/ProgressionEvents.h"
#include "game/customers/AiThought.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/CustomersManager.h"
#include "game/premises/FittingRoom.h"
#include "game/stock/ClotheData.h"
#include "game/stock/Storage.h"

namespace game {

void CustomerAI::OnEnable() {
  EventsManager::OnDayEnd.Add(this, &CustomerAI::EndDay);
  EventsManager::OnUpdateStoreLevel.Add(this, &CustomerAI::UpdateBuyingRange);
}

void CustomerAI::OnDisable() {
  EventsManager::OnDayEnd.Remove(this, &CustomerAI::EndDay);
  EventsManager::OnUpdateStoreLevel.Remove(this, &CustomerAI::UpdateBuyingRange);
}

void CustomerAI::SetData(CustomersManager& manager) {
  anim.Reset(gameObject().GetComponent<engine::Animator>());
  agent.Reset(gameObject().GetComponent<engine::NavMeshAgent>());
  // The event reports later changes only, so the range for the present level is worked out here.
  UpdateBuyingRange();
  walkStartPoint = manager.spawnPoint;
  walkEndPoint = manager.walkEndPoint;
  checkoutCounter = manager.checkoutCounter;
  playerBatPrefab = manager.playerBatPrefab;
  stateManager.Reset(gameObject().GetComponent<CustomerStateManager>());
  if (!stateManager) {
    engine::Log::Error("Customer \"{}\" has no state machine", gameObject().name);
    return;
  }
  stateManager->StartStateManager();
}

void CustomerAI::UpdateBuyingRange() {
  const int level = DB::StoreLevel();
  // The range follows the store level: level 3 gives 3 and 5.
  buyProductsRange = {level, level + 2};
}

void CustomerAI::ResetCommon() {
  currentGoToStorage.Reset();
  SetShoppingBag(false);
}

void CustomerAI::ResetCustomer() {
  ResetCommon();
  if (walkStartPoint) {
    const engine::Transform& start = walkStartPoint->transform();
    transform().SetPositionAndRotation(start.position(), start.rotation());
  }
  // Once the day has ended the customer is switched off at the start point instead of beginning
  // another walk.
  if (dayEnded) {
    gameObject().SetActive(false);
    return;
  }
  if (stateManager) stateManager->SwitchState(stateManager->walkState);
}

void CustomerAI::ResetCustomerData() {
  ResetCommon();
  clotheTypesToBuy.clear();
  ResetShoppedList();
  shopDataAssigned = false;
  isInLine = false;
}

void CustomerAI::ResetShoppedList() {
  // The list holds handles, so clearing it would leave the products in the world; they are
  // destroyed first, and ones already gone are skipped.
  for (auto& product : shoppedProducts)
    if (product) engine::Destroy(&product->gameObject());
  shoppedProducts.clear();
}

void CustomerAI::GoToShop() {
  // Set before the switch, so the flag already holds when the storage state is entered.
  shopDataAssigned = true;
  if (stateManager) stateManager->SwitchState(stateManager->GoToStorageState);
}

void CustomerAI::LeaveShop() {
  engine::Log::Info("Customer \"{}\" cannot get on and leaves the shop", gameObject().name);
  // Gives the fitting room back before the handle is dropped, as nothing here could reach it
  // afterwards.
  if (fittingRoom && fittingRoom->isOccupied) {
    fittingRoom->isOccupied = false;
    fittingRoom->SetCurtains(true);
  }
  fittingRoom.Reset();
  SetAgentEnabled(true);
  // This has to come before ResetCustomerData, which clears isInLine; the other way round the
  // queue place would never be given up.
  if (isInLine && checkoutCounter) checkoutCounter->LeaveQueue(*this);
  ResetCustomerData();
  if (stateManager) stateManager->SwitchState(stateManager->walkState);
}

void CustomerAI::SetThought(std::string_view text, int index) {
  if (thought) thought->SetThought(text, index);
}

void CustomerAI::SetChat() {
  if (thought) thought->SetChat();
}

void CustomerAI::SetShoppingBag(bool visible) {
  if (shoppingBag) shoppingBag->SetActive(visible);
}

void CustomerAI::DisablePayements() {
  for (auto& item : paymentItems)
    if (item) item->SetActive(false);
}

void CustomerAI::ThiefUpdate(bool enabled) {
  if (enabled) {
    // The bag is created on first need, then only shown and hidden, so a second theft reuses it.
    if (!thiefBag && thiefBagPrefab && thiefBagPoint)
      thiefBag.Reset(engine::Instantiate(thiefBagPrefab, &thiefBagPoint->transform()));
    if (thiefBag) thiefBag->SetActive(true);
    if (thiefItem) thiefItem->SetActive(true);
    if (thiefDisguise) thiefDisguise->SetActive(true);
    SetShoppingBag(false);
  } else {
    if (thiefBag) thiefBag->SetActive(false);
    if (thiefItem) thiefItem->SetActive(false);
    if (thiefDisguise) thiefDisguise->SetActive(false);
    // The bat is put away here but not brought out above; PlayerBatUpdate does that.
    if (playerBat) playerBat->SetActive(false);
  }
  EventsManager::DOFireOnThiefUpdate(enabled);
}

void CustomerAI::PlayerBatUpdate(bool enable, engine::GameObject& player) {
  // The bat is created under the player given in the first call; later calls just switch that same
  // bat on or off.
  if (!playerBat && playerBatPrefab)
    playerBat.Reset(engine::Instantiate(playerBatPrefab, &player.transform()));
  if (playerBat) playerBat->SetActive(enable);
}

void CustomerAI::ActiveFallingState() {
  if (stateManager) stateManager->SwitchState(stateManager->FallState);
}

}  // namespace game
