/*
 * Takes a customer from the street walk past the stands to the fitting room and on towards the
 * counter. C_GoToStorageState walks to a stand, C_ShoppingState takes goods there one by one, and
 * the two alternate until clotheTypesToBuy is empty. Without goods the visit then fails; otherwise
 * it goes on to a fitting room, the counter or theft. The states hand over through the customer's
 * fields currentGoToStorage, storageStandPoint, shoppedProducts and fittingRoom.
 */
#include "game/customers/ShoppingStates.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/DB.h"
#include "game/core/TextTables.h"
#include "game/core/Utilities.h"
#include "game/core/events/StockEvents.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerStateManager.h"
#include "game/premises/FittingRoom.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/Storage.h"

namespace game {

using engine::GameObject;
using engine::Handle;
using Travel = CustomerAI::Travel;

namespace {

constexpr float kNoSpeed = 0;

// These are the steps at which the entrance hands out the tutorial list; ReachForProduct skips its
// price test during them.
bool IsPriceBlindTutorialStep() {
  const int step = DB::TutorialStep();
  return step == 7 || step == 8;
}

// Returns a copy, so loops over it do not depend on the manager's list staying unchanged; no
// answer from the hub gives an empty list.
std::vector<Handle<Storage>> StandsSnapshot() {
  const auto* stands = EventsManager::DoFireGetAllStorages();
  return stands ? *stands : std::vector<Handle<Storage>>{};
}

std::vector<GameObject*> LiveStandPoints(const Storage& stand) {
  std::vector<GameObject*> points;
  for (const auto& point : stand.standPoints)
    if (point) points.push_back(point.get());
  return points;
}

void Walk(CustomerAI& ai, const Handle<GameObject>& point) {
  ai.AgentAnimUpdate(true, CustomerAI::kWalking,
                     point ? point->transform().position() : ai.transform().position(), ai.walkSpeed);
}

void Stop(CustomerAI& ai) { ai.AgentAnimUpdate(false, CustomerAI::kWalking, {}, kNoSpeed); }

void SetWalkingPose(CustomerAI& ai, bool walking) {
  if (ai.anim) ai.anim->SetBool(CustomerAI::kWalking, walking);
}

}  // namespace

// ---- Walk ----

void C_WalkState::EnterState(CustomerStateManager& m) { Walk(*m.AI, m.AI->walkEndPoint); }

void C_WalkState::UpdateState(CustomerStateManager& m) {
  // A street walk that cannot go on starts again from the walk start.
  if (m.AI->TravelStatus() != Travel::Walking) m.AI->ResetCustomer();
}

void C_WalkState::ExitState(CustomerStateManager& m) { Stop(*m.AI); }

// ---- GoToStorage ----

void C_GoToStorageState::EnterState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  ai.SetShoppingBag(true);
  if (!ai.currentGoToStorage) {
    // Drawing among the stands that have stand points is the repeated draw until one has some,
    // without looping forever in a shop that has none.
    std::vector<Storage*> usable;
    for (const auto& stand : StandsSnapshot())
      if (stand && !LiveStandPoints(*stand).empty()) usable.push_back(stand.get());
    if (!usable.empty())
      ai.currentGoToStorage =
          usable[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(usable.size())))];
  }
  const std::vector<GameObject*> points =
      ai.currentGoToStorage ? LiveStandPoints(*ai.currentGoToStorage) : std::vector<GameObject*>{};
  // Covers both a shop with no usable stand and a stand chosen by C_ShoppingState that has no live
  // point left.
  if (points.empty()) {
    ai.LeaveShop();
    return;
  }
  storageStandPoint = points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())))];
  // Shared through the customer because C_ShoppingState turns it to this point's rotation.
  ai.storageStandPoint = storageStandPoint;
  Walk(ai, storageStandPoint);
}

void C_GoToStorageState::UpdateState(CustomerStateManager& m) {
  switch (m.AI->TravelStatus()) {
    case Travel::Arrived: m.SwitchState(m.ShoppingState); return;
    case Travel::Blocked: m.AI->LeaveShop(); return;
    case Travel::Walking: return;
  }
}

void C_GoToStorageState::ExitState(CustomerStateManager& m) { Stop(*m.AI); }

// ---- Shopping ----

void C_ShoppingState::EnterState(CustomerStateManager& m) {
  lerp = 0;
  timer = 0;
  if (m.AI->anim) m.AI->anim->SetBool(CustomerAI::kShopping, true);
  isProductPicked = false;
  // Drawn once per stop at a stand, so the prices met there are judged with the same tolerance.
  randomnessIsInFavor = Utilities::RandomnessIsInFavor();
  SetStand(m);
}

void C_ShoppingState::UpdateState(CustomerStateManager& m) {
  if (isProductPicked)
    BagProduct(m);
  else
    ReachForProduct(m);
}

void C_ShoppingState::ExitState(CustomerStateManager& m) {
  lerp = 0;
  timer = 0;
  if (m.AI->anim) m.AI->anim->SetBool(CustomerAI::kShopping, false);
  isProductPicked = false;
}

// Looks for the first type on the list, then stays here, walks to another stand or gives the type
// up. MoveOn calls back into this method, so several missing types are passed in one go; the
// recursion ends because each miss shortens the list.
void C_ShoppingState::SetStand(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  if (ai.clotheTypesToBuy.empty()) {
    MoveOn(m, true);
    return;
  }
  clotheTypeToShop = ai.clotheTypesToBuy.front();
  if (!Search()) {
    MoveOn(m, false);
    // MoveOn may already have advanced clotheTypeToShop to the next type, so the thought names
    // notFoundClotheType.
    ai.SetThought(ProductName(notFoundClotheType), 0);
    return;
  }
  // On arrival the shopping state is entered anew and searches again, so a change on the racks
  // during the walk is noticed.
  if (storage.get() != ai.currentGoToStorage.get()) {
    ai.currentGoToStorage = storage;
    m.SwitchState(m.GoToStorageState);
    return;
  }
  standPoint = ai.storageStandPoint;
}

bool C_ShoppingState::Search() {
  storage.Reset();
  container.Reset();
  const std::vector<Handle<Storage>> stands = StandsSnapshot();
  // Mannequins first under their parent, so that a rebuilt stand list searches them first.
  int childIndex = 0;
  for (const auto& stand : stands)
    if (stand && IsMannequinType(stand->productType)) stand->transform().SetSiblingIndex(childIndex++);
  for (const auto& stand : stands) {
    if (!stand || stand->products.empty()) continue;
    for (const auto& rack : stand->HangerContainers)
      if (rack && rack->clotheType == clotheTypeToShop) {
        container = rack;
        storage = stand;
        return true;
      }
  }
  return false;
}

void C_ShoppingState::ReachForProduct(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  const float dt = engine::Time::deltaTime();
  lerp += dt;
  if (standPoint) ai.TurnTowards(standPoint->transform().rotation(), lerp);
  timer += dt;
  if (timer <= kReachTime) return;

  ClotheData* item = container ? container->TryGetClothe() : nullptr;
  // Search matched the rack by type only, so it may have nothing to give by now; the type stays
  // first on the list and is searched for again.
  if (!item) {
    SetStand(m);
    return;
  }
  // An unfavourable draw makes the customer price-sensitive: a price equal to kTooDearShare of
  // maximum_price is already refused. The item is still on the rack at this point, and MoveOn
  // drops all further units of the type.
  if (!IsPriceBlindTutorialStep() && !randomnessIsInFavor &&
      DB::GetSellingPrice(item->ClotheDataType) >= kTooDearShare * item->maximum_price) {
    const ClotheDataType refused = item->ClotheDataType;
    MoveOn(m, false);
    ai.SetThought(ProductName(refused), 1);
    return;
  }
  container->RemoveFromStorage(*item);
  timer = 0;
  shoppedProduct = item;
  if (ai.productGrabPoint)
    Utilities::UpdateLocation(item->transform(), &ai.productGrabPoint->transform(), engine::Vec3::One(),
                              engine::Vec3::Zero(), engine::Vec3::Zero());
  item->AnimateClothe(false);
  ai.shoppedProducts.emplace_back(item);
  EventsManager::DoFireSetPriceLabelsActiveState();
  isProductPicked = true;
}

void C_ShoppingState::BagProduct(CustomerStateManager& m) {
  timer += engine::Time::deltaTime();
  if (timer <= kBaggingTime) return;
  timer = 0;
  isProductPicked = false;
  // Only hidden: the item stays in shoppedProducts as goods to be scanned at the till.
  if (shoppedProduct) shoppedProduct->gameObject().SetActive(false);
  MoveOn(m, true);
}

// Closes the front entry and chooses what follows. A found unit removes one entry, so a list of
// MensShirt1 twice leaves one more to fetch, while a miss removes every entry of the type. Once
// the list is empty, the goods in hand decide between failure and FinishShopping.
void C_ShoppingState::MoveOn(CustomerStateManager& m, bool found) {
  CustomerAI& ai = *m.AI;
  auto& list = ai.clotheTypesToBuy;
  if (found) {
    if (!list.empty()) list.erase(list.begin());
  } else {
    std::erase(list, clotheTypeToShop);
    notFoundClotheType = clotheTypeToShop;
  }
  if (!list.empty()) {
    SetStand(m);
    return;
  }
  // Items destroyed in the meantime leave empty handles, which must not count as goods.
  std::erase_if(ai.shoppedProducts, [](const Handle<ClotheData>& item) { return !item; });
  if (ai.shoppedProducts.empty()) {
    ai.ResetCustomerData();
    m.SwitchState(m.ShopFailState);
    return;
  }
  FinishShopping(m, Utilities::RandomnessIsInFavor());
}

void C_ShoppingState::FinishShopping(CustomerStateManager& m, bool favourable) {
  if (!favourable)
    TryFittingRoom(m);
  else if (MayTurnThief(m))
    m.SwitchState(m.ThiefState);
  else
    m.SwitchState(m.GoToCounterState);
}

// CustomersManager::SetThiefCount draws the target: with 15, a total of 14 is too early and 15 is
// enough. It also clears ThiefCstmrEnabled, which rules out a further thief here while set.
bool C_ShoppingState::MayTurnThief(const CustomerStateManager& m) {
  return DB::FirstDay() == 1 && DB::TotalCustomers() >= DB::ThiefCstmrsTarget && !DB::ThiefCstmrEnabled &&
         m.AI->canBecomeThief;
}

void C_ShoppingState::TryFittingRoom(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  ItemSpawner* spawner = EventsManager::DOFireGetItemSpawner();
  FittingRoom* room = spawner ? spawner->GetFittingRoom() : nullptr;
  if (!room) {
    ai.SetThought("", 2);
    m.SwitchState(m.GoToCounterState);
    return;
  }
  // Reserved before the walk begins, so the room is already marked as taken while the customer is
  // on the way; C_OutFittingRoomState releases it.
  room->isOccupied = true;
  ai.fittingRoom = room;
  m.SwitchState(m.GoToFittingState);
}

// ---- ShopFail ----

void C_ShopFailState::EnterState(CustomerStateManager& m) {
  timer = 0;
  if (m.AI->anim) m.AI->anim->SetTrigger(CustomerAI::kAngry);
}

void C_ShopFailState::UpdateState(CustomerStateManager& m) {
  timer += engine::Time::deltaTime();
  if (timer > kAngryTime) m.SwitchState(m.walkState);
}

void C_ShopFailState::ExitState(CustomerStateManager&) { timer = 0; }

// ---- Fitting room ----

void C_GoToFittingState::EnterState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  if (!ai.fittingRoom) {
    m.SwitchState(m.GoToCounterState);
    return;
  }
  enterPoint = ai.fittingRoom->enterPoint;
  if (!enterPoint) {
    m.SwitchState(m.InFittingRoomState);
    return;
  }
  Walk(ai, enterPoint);
}

void C_GoToFittingState::UpdateState(CustomerStateManager& m) {
  switch (m.AI->TravelStatus()) {
    case Travel::Arrived: m.SwitchState(m.InFittingRoomState); return;
    case Travel::Blocked: m.AI->LeaveShop(); return;
    case Travel::Walking: return;
  }
}

void C_GoToFittingState::ExitState(CustomerStateManager& m) { Stop(*m.AI); }

void C_InFittingRoomState::EnterState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  // Tested before the agent is switched off, because this path bypasses C_OutFittingRoomState,
  // which switches it on again.
  if (!ai.fittingRoom) {
    m.SwitchState(m.GoToCounterState);
    return;
  }
  insidePoint = ai.fittingRoom->insidePoint;
  isInside = false;
  timer = 0;
  // The cubicle is cut out of the navigation mesh: the customer steps in off the mesh.
  ai.SetAgentEnabled(false);
  SetWalkingPose(ai, true);
}

void C_InFittingRoomState::UpdateState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  if (!isInside) {
    // Returns each frame until StepTowards reports arrival; with no inside point the customer
    // counts as inside at once. kTryOnTime runs from then, not from the walk in.
    if (insidePoint && !ai.StepTowards(insidePoint->transform().position(), ai.walkSpeed)) return;
    isInside = true;
    if (ai.fittingRoom) ai.fittingRoom->SetCurtains(false);
    SetWalkingPose(ai, false);
    return;
  }
  timer += engine::Time::deltaTime();
  if (timer > kTryOnTime) m.SwitchState(m.OutFittingRoomState);
}

void C_InFittingRoomState::ExitState(CustomerStateManager& m) { SetWalkingPose(*m.AI, false); }

void C_OutFittingRoomState::EnterState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  // The field outlives a visit, so a room that has vanished must not leave an earlier point
  // behind.
  enterPoint.Reset();
  if (FittingRoom* room = ai.fittingRoom.get()) {
    room->SetCurtains(true);
    enterPoint = room->enterPoint;
    // Free at once: another customer may reserve it while this one steps out.
    room->isOccupied = false;
  }
  ai.fittingRoom.Reset();
  SetWalkingPose(ai, true);
}

void C_OutFittingRoomState::UpdateState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  if (enterPoint && !ai.StepTowards(enterPoint->transform().position(), ai.walkSpeed)) return;
  m.SwitchState(m.GoToCounterState);
}

void C_OutFittingRoomState::ExitState(CustomerStateManager& m) {
  SetWalkingPose(*m.AI, false);
  // The agent has been off since C_InFittingRoomState. This exit runs before the next state's
  // entry, so that state can walk on the mesh again.
  m.AI->SetAgentEnabled(true);
}

}  // namespace game
