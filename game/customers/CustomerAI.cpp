#include "game/customers/CustomerAI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wired.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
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

using engine::Vec3;

namespace {
// The agent stops once within its stopping distance of the end of its path, measured as it
// walks; a hair of slack keeps that stop from reading as just short of arrival.
constexpr float kArrivalSlack = 0.05f;
// A path whose end lies farther than this beyond the stopping distance does not reach the target.
constexpr float kReachTolerance = 0.3f;
// Coming this much closer counts as progress.
constexpr float kProgressStep = 0.1f;
constexpr float kStepArrival = 0.02f;
}  // namespace

float FlatDistance(Vec3 a, Vec3 b) { return engine::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

float SmoothStep01(float t) {
  t = engine::Clamp01(t);
  return t * t * (3 - 2 * t);
}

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
  buyProductsRange = {level, level + 2};
}

void CustomerAI::AgentAnimUpdate(bool activeStatus, std::string_view animBool, Vec3 targetPoint,
                                 float agentSpeed) {
  if (anim) anim->SetBool(animBool, activeStatus);
  RETURN_IF_UNWIRED(agent);
  if (activeStatus) {
    SetAgentEnabled(true);
    agent->SetStopped(false);
    agent->SetSpeed(agentSpeed);
    UpdateDestination(targetPoint);
  } else {
    // A standing customer stays in the crowd, so that others walk around it.
    agent->ResetPath();
  }
}

void CustomerAI::UpdateDestination(Vec3 point) {
  target = point;
  ResetProgress();
  if (!agent || !agent->isActiveAndEnabled()) return;
  agent->SetDestination(point);
  const engine::nav::NavPath path = engine::NavMesh::CalculatePath(transform().position(), point);
  destinationUnreachable_ =
      path.status == engine::nav::PathStatus::Invalid || path.corners.empty() ||
      FlatDistance(path.corners.back(), point) > agent->stoppingDistance + kReachTolerance;
}

bool CustomerAI::StopDistanceToTargetReached() const {
  const float stopping = agent ? agent->stoppingDistance : 0;
  return FlatDistance(transform().position(), target) <= stopping + kArrivalSlack;
}

CustomerAI::Travel CustomerAI::TravelStatus() {
  if (StopDistanceToTargetReached()) return Travel::Arrived;
  if (destinationUnreachable_) return Travel::Blocked;
  const float distance = FlatDistance(transform().position(), target);
  if (distance < bestDistance_ - kProgressStep) {
    bestDistance_ = distance;
    stalledFor_ = 0;
    return Travel::Walking;
  }
  stalledFor_ += engine::Time::deltaTime();
  if (stalledFor_ > kSettleSeconds && distance <= kCloseEnough) return Travel::Arrived;
  return stalledFor_ > kGiveUpSeconds ? Travel::Blocked : Travel::Walking;
}

void CustomerAI::ResetProgress() {
  destinationUnreachable_ = false;
  bestDistance_ = FlatDistance(transform().position(), target);
  stalledFor_ = 0;
}

bool CustomerAI::StepTowards(Vec3 point, float speed) {
  engine::Transform& t = transform();
  const Vec3 from = t.position();
  const Vec3 to{point.x, from.y, point.z};
  const Vec3 step = to - from;
  if (step.Length() > kStepArrival) t.SetRotation(engine::Quat::LookRotation(step.Normalized()));
  t.SetPosition(engine::MoveTowards(from, to, speed * engine::Time::deltaTime()));
  return FlatDistance(t.position(), point) <= kStepArrival;
}

void CustomerAI::SetAgentEnabled(bool enabled) {
  if (agent && agent->enabled() != enabled) agent->SetEnabled(enabled);
}

void CustomerAI::TurnTowards(const engine::Quat& goal, float lerp) {
  transform().SetRotation(engine::Quat::Slerp(transform().rotation(), goal, SmoothStep01(lerp * 0.5f)));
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
  for (auto& product : shoppedProducts)
    if (product) engine::Destroy(&product->gameObject());
  shoppedProducts.clear();
}

void CustomerAI::GoToShop() {
  shopDataAssigned = true;
  if (stateManager) stateManager->SwitchState(stateManager->GoToStorageState);
}

void CustomerAI::LeaveShop() {
  engine::Log::Info("Customer \"{}\" cannot get on and leaves the shop", gameObject().name);
  if (fittingRoom && fittingRoom->isOccupied) {
    fittingRoom->isOccupied = false;
    fittingRoom->SetCurtains(true);
  }
  fittingRoom.Reset();
  SetAgentEnabled(true);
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
    if (playerBat) playerBat->SetActive(false);
  }
  EventsManager::DOFireOnThiefUpdate(enabled);
}

void CustomerAI::PlayerBatUpdate(bool enable, engine::GameObject& player) {
  if (!playerBat && playerBatPrefab)
    playerBat.Reset(engine::Instantiate(playerBatPrefab, &player.transform()));
  if (playerBat) playerBat->SetActive(enable);
}

void CustomerAI::ActiveFallingState() {
  if (stateManager) stateManager->SwitchState(stateManager->FallState);
}

}  // namespace game
