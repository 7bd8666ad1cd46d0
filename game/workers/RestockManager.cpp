/*
 * Moves clothes from two waiting lists into the batch a restocker fetches, and finds racks for
 * what it carries. Events keep the lists current while the component is enabled, and Choose takes
 * an item out of its list as it puts it in the batch. The batch lasts beyond one choice: the
 * restocker's states erase from it as they go, and the next choice fills up what is left.
 */
#include "game/workers/RestockManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/GameplayManager.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/customers/CustomerAI.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/Pl_Manager.h"
#include "game/player/StackHandler.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/Storage.h"

namespace game {

namespace E = EventsManager;
using R = RestockManager;

namespace {

// Adding a listed item or removing an unlisted one changes nothing, so a repeated event is
// harmless and an item keeps its place in the order of arrival.
void UpdateList(std::vector<engine::Handle<ClotheData>>& list, ClotheData* clothe, bool toAdd) {
  if (!clothe) return;
  const auto it = std::find(list.begin(), list.end(), clothe);
  if (toAdd && it == list.end()) list.emplace_back(clothe);
  if (!toAdd && it != list.end()) list.erase(it);
}

bool Fits(const Storage& storage, const ClotheData& item) {
  return item.IsShoes() == (storage.storageType == StorageType::ShoeStand);
}

// A rack of the same type with room wins over an empty one, whatever their order: given an empty
// rack first and a matching rack second, the second is returned. The stand's kind is tested only
// for the empty racks.
HangerContainer* SelectableRack(const Storage& storage, const ClotheData& item) {
  for (const auto& rack : storage.HangerContainers)
    if (rack && rack->clotheType == item.ClotheDataType && !rack->IsRackFull()) return rack.get();
  if (!Fits(storage, item)) return nullptr;
  for (const auto& rack : storage.HangerContainers)
    if (rack && rack->IsRackEmpty() && !rack->IsRackFull()) return rack.get();
  return nullptr;
}

}  // namespace

bool LiesWaiting(const ClotheData& item) {
  const engine::GameObject& object = item.gameObject();
  return !object.GetComponentInParent<HangerContainer>() && !object.GetComponentInParent<StackHandler>() &&
         !object.GetComponentInParent<CustomerAI>() && !object.GetComponentInParent<Pl_Manager>();
}

void R::OnEnable() {
  E::OnUpdateRestockerClotheList.Add(this, &R::UpdateClotheList);
  E::OnUpdateStoreClotheList.Add(this, &R::UpdateStoreClotheList);
  E::OnItemPickStack.Add(this, &R::ItemPicked);
}

void R::OnDisable() {
  E::OnUpdateRestockerClotheList.Remove(this, &R::UpdateClotheList);
  E::OnUpdateStoreClotheList.Remove(this, &R::UpdateStoreClotheList);
  E::OnItemPickStack.Remove(this, &R::ItemPicked);
}

void R::UpdateClotheList(ClotheData* clothe, bool toAdd) { UpdateList(clothesData, clothe, toAdd); }

void R::UpdateStoreClotheList(ClotheData* clothe, bool toAdd) { UpdateList(StoreClothesData, clothe, toAdd); }

// Touches the loose list only; an item already in the batch is dropped by
// UpdateClothIfClothInPlayerHand.
void R::ItemPicked(PickableItem* item) {
  if (item) UpdateList(clothesData, item->gameObject().GetComponent<ClotheData>(), false);
}

bool R::Choose(std::vector<engine::Handle<ClotheData>>& source) {
  // Dead handles go first because the loop below dereferences each one it visits.
  std::erase_if(source, [](const engine::Handle<ClotheData>& item) { return !item; });
  // Items left from an earlier choice count toward the limit: with stackLimit 5 and 2 still in the
  // batch, at most 3 are added. The result is true even if only those 2 are there.
  for (auto it = source.begin(); it != source.end() && static_cast<int>(selectedClothesData.size()) < stackLimit;) {
    if (LiesWaiting(**it)) {
      selectedClothesData.push_back(*it);
      it = source.erase(it);
    } else {
      // An item somebody holds stays listed and can be chosen later, once it lies free.
      ++it;
    }
  }
  return !selectedClothesData.empty();
}

bool R::TryGetNewClothe() { return Choose(clothesData); }

bool R::TryGetNewStoreClothe() { return Choose(StoreClothesData); }

bool R::HasClothesWaiting() const {
  const auto waiting = [](const engine::Handle<ClotheData>& item) { return item && LiesWaiting(*item); };
  return std::any_of(clothesData.begin(), clothesData.end(), waiting) ||
         std::any_of(StoreClothesData.begin(), StoreClothesData.end(), waiting);
}

bool R::TryGetStorageRack(const ClotheData& item, Storage*& storage, HangerContainer*& rack) {
  storage = nullptr;
  rack = nullptr;
  const auto* all = E::DoFireGetAllStorages();
  if (!all) return false;
  for (const auto& stand : *all) {
    if (!stand || !stand->interactableToWorker) continue;
    if (HangerContainer* found = SelectableRack(*stand, item)) {
      storage = stand.get();
      rack = found;
      return true;
    }
  }
  return false;
}

bool R::UpdateClothIfClothInPlayerHand() {
  const GameplayManager* gameplay = E::DoFireGetGameplayManager();
  const Pl_Manager* player = gameplay ? gameplay->pl_Manager.get() : nullptr;
  const Pl_InteractionsManager* hands = player ? player->pl_InteractionsManager.get() : nullptr;
  const StackHandler* stack = hands ? hands->stack.get() : nullptr;
  if (!stack) return false;
  const std::vector<ClotheData*> held = stack->GetStackAsList();
  const size_t before = selectedClothesData.size();
  // Handles to items that no longer exist go as well, so true can also mean that a chosen item has
  // vanished.
  std::erase_if(selectedClothesData, [&](const engine::Handle<ClotheData>& item) {
    return !item || std::find(held.begin(), held.end(), item.get()) != held.end();
  });
  return selectedClothesData.size() != before;
}

}  // namespace game
