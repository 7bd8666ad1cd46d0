/*
 * Takes clothes from where they lie to a rack, each state handing over to the next through
 * SwitchState. The batch chosen by RestockManager drives the first half: its front item is walked
 * to, taken into boxPickPoint and erased from the batch, until the arms are full or the batch is
 * empty. The second half works from that pile, with selectedStorage and selectedRack holding the
 * choice of rack during the walk and the hanging. When the player takes a chosen item or the rack
 * is lost, control returns to one of the find states and the arms keep what they hold.
 */
#include "game/workers/RestockerStates.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/GameplayManager.h"
#include "game/core/TextTables.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/player/HandIK.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/Pl_Manager.h"
#include "game/player/StackHandler.h"
#include "game/stock/ClothBox.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/StockBox.h"
#include "game/stock/StockItemStack.h"
#include "game/stock/StockingShelf.h"
#include "game/stock/Storage.h"
#include "game/stock/StorageItem.h"
#include "game/workers/RestockManager.h"
#include "game/workers/RestockerStateManager.h"
#include "game/workers/WorkerRestockerAI.h"

namespace game {

namespace E = EventsManager;
using Travel = NavWalker::Travel;

namespace {

// How an item flies into the restocker's arms.
constexpr CR_Data kIntoArms{{}, {0, 0, 0}, {1, 0.9f, 1}, 0.5f, 0.4f};

float Dt() { return engine::Time::deltaTime(); }

ClotheData* Carried(const WorkerRestockerAI& ai) {
  return ai.boxPickPoint ? ai.boxPickPoint->GetClotheData() : nullptr;
}

// A missing boxPickPoint counts as empty arms, so after a false answer the caller may use
// boxPickPoint without a check of its own.
bool CarriesNothing(const WorkerRestockerAI& ai) { return !ai.boxPickPoint || ai.boxPickPoint->IsStackEmpty(); }

// Where to stand to take an item: before the shelf of a stock box, else beside the item itself.
engine::Vec3 FetchPoint(const ClotheData& item) {
  if (const auto* shelf = item.gameObject().GetComponentInParent<StockingShelf>(); shelf && shelf->standPoint)
    return shelf->standPoint->transform().position();
  return item.transform().position();
}

// The stand the player is carrying, or holds as its single object, is not to be stocked.
bool PlayerHasStand(const Storage& storage) {
  if (const auto* item = storage.gameObject().GetComponent<StorageItem>(); item && item->isStoragePicked) return true;
  const GameplayManager* gameplay = E::DoFireGetGameplayManager();
  const Pl_Manager* player = gameplay ? gameplay->pl_Manager.get() : nullptr;
  const StorageItem* held = player && player->pl_InteractionsManager ? player->pl_InteractionsManager->GetStorageItem() : nullptr;
  return held && held->storage.get() == &storage;
}

// Either handle may have died during the walk, so both are tested before use. The rack's type is
// not looked at here; WR_PlaceProductState compares it before each item.
bool RackAvailable(const WorkerRestockerAI& ai) {
  return ai.selectedStorage && ai.selectedRack && !ai.selectedRack->IsRackFull() && !PlayerHasStand(*ai.selectedStorage);
}

void SetStandSolid(Storage* storage, bool solid) {
  if (!storage) return;
  if (auto* collider = storage->gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(solid);
  if (!solid)
    if (auto* item = storage->gameObject().GetComponent<StorageItem>()) item->SetTouchInput(false);
}

// Out of the delivery box or stock box it lay in; a delivery box left empty goes.
void TakeOutOfItsBox(ClotheData& item, ClothSpawner* box, StockItemStack* pile) {
  // The item is erased from SpawnedItems before IsCrateEmpty is asked, so that the question
  // concerns what remains. The pile below keeps the same order: forget first, then update the
  // quantity.
  if (box) {
    std::erase(box->SpawnedItems, engine::Handle<ClotheData>(&item));
    if (box->IsCrateEmpty())
      if (auto* crate = box->gameObject().GetComponentInParent<ClothBox>()) crate->DestroyBox();
  }
  if (pile) {
    pile->Forget(item);
    if (pile->box) pile->box->UpdateQuantity();
  }
}

}  // namespace

// ---- Find clothes ----

void WR_FindClothesState::Enter(RestockerStateManager& m) {
  WorkerRestockerAI& ai = m.Restocker();
  ai.ShowInteraction(false);
  // A spot is asked for only while the worker has none. This state is entered again on every
  // round, and each request would otherwise use up another of the day's spots.
  if (!ai.workStartPoint && ai.rManager) ai.workStartPoint = ai.rManager->TakeWorkStartPoint("restocker");
  ai.WalkTo(ai.workStartPoint.get());
  spotReached = false;
  check.Begin(ai.lookForBoxesInterval);
}

void WR_FindClothesState::Update(RestockerStateManager& m) {
  WorkerRestockerAI& ai = m.Restocker();
  // Arrived and Blocked both end the walk, and the stop is done once per visit. The check below
  // does not wait for it, so a batch can be chosen on the way to the spot.
  if (!spotReached && ai.TravelStatus() != Travel::Walking) {
    spotReached = true;
    ai.Stop();
  }
  if (!check.Due(Dt()) || !ai.rManager) return;
  // Also true when items remain from an earlier batch, so these are fetched before the pile in the
  // arms is shelved.
  if (ai.rManager->TryChooseBatch()) {
    ai.HideBubble();
    m.SwitchState(m.goToClotheState);
  } else if (!CarriesNothing(ai)) {
    // Sent back here by the player taking a chosen item: shelve what it has.
    m.SwitchState(m.findStorageState);
  } else {
    ai.Say(Tr(kNothingToPlace));
  }
}

void WR_FindClothesState::Exit(RestockerStateManager& m) { m.Restocker().Stop(); }

bool WR_FindClothesState::HasWork(RestockerStateManager& m) const {
  const WorkerRestockerAI& ai = m.Restocker();
  // Only looks at the waiting lists and chooses nothing, so asking leaves the batch as it is.
  return ai.rManager && ai.rManager->HasClothesWaiting();
}

// ---- Go to clothe ----

void WR_GoToClotheState::Enter(RestockerStateManager& m) {
  WorkerRestockerAI& ai = m.Restocker();
  ai.ShowInteraction(false);
  const auto& batch = ai.rManager->selectedClothesData;
  // With no live front item the target is the restocker's own position, and Update then sorts out
  // the batch.
  targetPoint = !batch.empty() && batch.front() ? FetchPoint(*batch.front()) : ai.transform().position();
  ai.AgentAnimUpdate(true, WorkerAI::kWalking, targetPoint, ai.walkSpeed);
  check.Begin(ai.goToBoxInterval);
}

void WR_GoToClotheState::Update(RestockerStateManager& m) {
  WorkerRestockerAI& ai = m.Restocker();
  RestockManager& restock = *ai.rManager;
  const Travel travel = ai.TravelStatus();
  if (travel != Travel::Walking) {
    if (travel == Travel::Blocked) {
      engine::Log::Warning("Restocker \"{}\" cannot reach an item and leaves it", m.gameObject().name);
      // The unreachable item leaves the batch so that the next one comes to the front. Since
      // targetPoint is set only in Enter, the switch to this same state below is what aims at that
      // next item.
      if (!restock.selectedClothesData.empty()) restock.selectedClothesData.erase(restock.selectedClothesData.begin());
    }
    // The batch is cleaned before an arrival is acted on, because the item just reached may be in
    // the player's hands by now. Any loss leads back to choosing, where the rest is topped up: 3
    // left can become 5 with stackLimit 5.
    if (restock.UpdateClothIfClothInPlayerHand() || restock.selectedClothesData.empty())
      m.SwitchState(m.findClothesState);
    else if (travel == Travel::Arrived)
      m.SwitchState(m.pickClotheState);
    else
      m.SwitchState(m.goToClotheState);
    return;
  }
  // On the way, the player's pile is compared with the batch only when the timer is due, and the
  // destination stays the point worked out in Enter.
  if (!check.Due(Dt())) return;
  if (restock.UpdateClothIfClothInPlayerHand())
    m.SwitchState(m.findClothesState);
  else
    ai.UpdateDestination(targetPoint);
}

void WR_GoToClotheState::Exit(RestockerStateManager& m) { m.Restocker().Stop(); }

// ---- Pick clothe ----

void WR_PickClotheState::Enter(RestockerStateManager& m) {
  WorkerRestockerAI& ai = m.Restocker();
  auto& batch = ai.rManager->selectedClothesData;
  ClotheData* item = batch.empty() ? nullptr : batch.front().get();
  // Someone else may have taken it since it was chosen: it is left to them.
  if (item && LiesWaiting(*item) && ai.boxPickPoint) {
    // The box and pile are found through the item's parents, so they are looked up before the item
    // is handed to the arms.
    ClothSpawner* box = item->gameObject().GetComponentInParent<ClothSpawner>();
    StockItemStack* pile = item->gameObject().GetComponentInParent<StockItemStack>();
    if (PickableItem* pickable = item->pickable.get()) {
      pickable->UpdatePhysics(false);
      pickable->SetInteraction(false);
    }
    ai.boxPickPoint->AddToRestockerStack(*item, kIntoArms);
    TakeOutOfItsBox(*item, box, pile);
    ai.SetCarryWeight(1);
    if (ai.handIK) ai.handIK->EnableHandIK();
  }
  // Taken or not, the front item leaves the batch, so one lost to somebody else is not tried again
  // and the trips come to an end.
  if (!batch.empty()) batch.erase(batch.begin());
  // Full arms go to the racks even if the batch is not used up: if they fill after 3 of 5 items,
  // the other 2 stay in the batch for the next round.
  if (!CarriesNothing(ai) && (ai.boxPickPoint->IsStackFull() || batch.empty()))
    m.SwitchState(m.findStorageState);
  else if (batch.empty())
    m.SwitchState(m.findClothesState);
  else
    m.SwitchState(m.goToClotheState);
}

// ---- Find storage ----

void WR_FindStorageState::Enter(RestockerStateManager& m) {
  WorkerRestockerAI& ai = m.Restocker();
  carriedType = ai.boxPickPoint ? ai.boxPickPoint->GetClotheType() : ClotheDataType::None;
  ai.WalkTo(ai.workStartPoint.get());
  spotReached = false;
  check.Begin(ai.lookForShelvesInterval);
}

void WR_FindStorageState::Update(RestockerStateManager& m) {
  WorkerRestockerAI& ai = m.Restocker();
  if (!spotReached && ai.TravelStatus() != Travel::Walking) {
    spotReached = true;
    ai.Stop();
    ai.Face(ai.shopLookPoint.get());
  }
  if (!check.Due(Dt())) return;
  // The rack is sought for this one item; if the pile holds other types, WR_PlaceProductState
  // comes back here when it meets them.
  const ClotheData* top = Carried(ai);
  if (!top) {
    m.SwitchState(m.resetWorkerState);
    return;
  }
  Storage* storage = nullptr;
  HangerContainer* rack = nullptr;
  if (RestockManager::TryGetStorageRack(*top, storage, rack)) {
    ai.HideBubble();
    ai.ActiveGoToStorageState(*storage, *rack);
    return;
  }
  ai.Say(Tr(kShelvesFull));
}

void WR_FindStorageState::Exit(RestockerStateManager& m) { m.Restocker().Stop(); }

// Carrying clothes that no rack can take does not count as waiting work, since the restocker can
// then only wait for room.
bool WR_FindStorageState::HasWork(RestockerStateManager& m) const {
  const ClotheData* top = Carried(m.Restocker());
  Storage* storage = nullptr;
  HangerContainer* rack = nullptr;
  return top && RestockManager::TryGetStorageRack(*top, storage, rack);
}

// ---- Go to storage ----

void WR_GoToStorageState::Enter(RestockerStateManager& m) {
  WorkerRestockerAI& ai = m.Restocker();
  standPoint.Reset();
  if (Storage* storage = ai.selectedStorage.get(); storage && !storage->standPoints.empty())
    standPoint = storage->standPoints[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(storage->standPoints.size())))];
  ai.WalkTo(standPoint ? standPoint.get() : ai.selectedStorage ? &ai.selectedStorage->gameObject() : nullptr);
  check.Begin(ai.goToStorageInterval);
}

void WR_GoToStorageState::Update(RestockerStateManager& m) {
  WorkerRestockerAI& ai = m.Restocker();
  // Tested every frame and ahead of the travel status, so reaching a stand that was filled or
  // picked up meanwhile does not lead to placing.
  if (!RackAvailable(ai)) {
    m.SwitchState(m.findStorageState);
    return;
  }
  const Travel travel = ai.TravelStatus();
  if (travel == Travel::Arrived) {
    m.SwitchState(m.placeProductState);
    return;
  }
  if (travel == Travel::Blocked) {
    engine::Log::Warning("Restocker \"{}\" cannot reach its stand and looks for another", m.gameObject().name);
    m.SwitchState(m.findStorageState);
    return;
  }
  if (check.Due(Dt())) ai.UpdateDestination(ai.target);
}

void WR_GoToStorageState::Exit(RestockerStateManager& m) { m.Restocker().Stop(); }

// ---- Place product ----

void WR_PlaceProductState::Enter(RestockerStateManager& m) {
  WorkerRestockerAI& ai = m.Restocker();
  carriedType = ai.boxPickPoint ? ai.boxPickPoint->GetClotheType() : ClotheDataType::None;
  if (ai.selectedStorage) ai.Face(&ai.selectedStorage->gameObject());
  // The player cannot pick the stand up while it is being filled.
  SetStandSolid(ai.selectedStorage.get(), false);
  check.Begin(ai.placeProductsInterval);
}

void WR_PlaceProductState::Update(RestockerStateManager& m) {
  WorkerRestockerAI& ai = m.Restocker();
  if (!check.Due(Dt())) return;
  if (CarriesNothing(ai)) {
    m.SwitchState(m.resetWorkerState);
    return;
  }
  HangerContainer* rack = ai.selectedRack.get();
  // Read again for each item, because the pile may be mixed. With two items of the rack's type and
  // then one of another, the third sends the restocker to look for a new rack.
  carriedType = ai.boxPickPoint->GetClotheType();
  if (!rack || rack->IsRackFull() || (rack->clotheType != ClotheDataType::None && rack->clotheType != carriedType)) {
    m.SwitchState(m.findStorageState);
    return;
  }
  if (ClotheData* item = ai.boxPickPoint->RemoveFromRestockerStack()) {
    rack->AddToRack(*item);
    ++ai.itemsShelved;
  }
  // Leaves as soon as the last item is hung instead of waiting out one more interval.
  if (CarriesNothing(ai)) m.SwitchState(m.resetWorkerState);
}

// The stand comes back to the player whichever way the placing ends.
void WR_PlaceProductState::Exit(RestockerStateManager& m) { SetStandSolid(m.Restocker().selectedStorage.get(), true); }

// ---- Reset worker ----

void WR_ResetWorkerState::Enter(RestockerStateManager& m) {
  WorkerRestockerAI& ai = m.Restocker();
  // Must come before the handles are reset, as the stand can no longer be reached through them
  // afterwards.
  SetStandSolid(ai.selectedStorage.get(), true);
  ai.selectedStorage.Reset();
  ai.selectedRack.Reset();
  fade = 0;
}

void WR_ResetWorkerState::Update(RestockerStateManager& m) {
  WorkerRestockerAI& ai = m.Restocker();
  if (fade >= 1) {
    ai.SetCarryWeight(0);
    if (ai.handIK) ai.handIK->DisableHandIK();
    ai.ActiveStartWorkState();
    return;
  }
  fade += Dt();
  // The weight falls from 1 to 0 over one second: 0.25 s in, it is 0.75. The cap keeps it from
  // going negative when the last frame overshoots, and the next Update finishes the state.
  ai.SetCarryWeight(1 - std::min(fade, 1.0f));
}

}  // namespace game
