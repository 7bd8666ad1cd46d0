/*
 * Runs one rack of a stand: its items, product type, price label and shoe sample. Occupancy is not
 * stored but read from the children of the points, so re-parenting an item is what puts it on the
 * rack or takes it off. AddToRack and LoadData both end in SpawnToRack, which lets the item fly in
 * or sets it down at once and then updates type, price, label and storage. RemoveFromStorage
 * undoes the bookkeeping for a leaving item, and SetPriceLabelActiveState resets a rack that has
 * become empty.
 */
#include "game/stock/HangerContainer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Wired.h"
#include "engine/physics/Collider.h"
#include "game/core/DB.h"
#include "game/core/Utilities.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/stock/ArcMove.h"
#include "game/stock/ClotheData.h"
#include "game/stock/InfoLabel.h"
#include "game/stock/InfoLabelItem.h"
#include "game/stock/MannequinSpot.h"
#include "game/stock/ShoeDisplay.h"
#include "game/stock/Storage.h"

namespace game {

namespace {

// Null for a missing or empty point, and also when the first child is no product item; Occupied is
// still true in that last case.
ClotheData* ItemAt(const engine::Handle<engine::GameObject>& point) {
  if (!point || point->transform().childCount() == 0) return nullptr;
  return point->transform().GetChild(0)->gameObject().GetComponent<ClotheData>();
}

bool Occupied(const engine::Handle<engine::GameObject>& point) {
  return point && point->transform().childCount() > 0;
}

}  // namespace

void HangerContainer::OnEnable() {
  EventsManager::OnItemInteract.Add(this, &HangerContainer::OnItemCrosshair);
  EventsManager::SetPriceLabelsActiveState.Add(this, &HangerContainer::SetPriceLabelActiveState);
  EventsManager::UpdatePriceLabelPrice.Add(this, &HangerContainer::UpdatePriceLabelPrice);
}

void HangerContainer::OnDisable() {
  EventsManager::OnItemInteract.Remove(this, &HangerContainer::OnItemCrosshair);
  EventsManager::SetPriceLabelsActiveState.Remove(this, &HangerContainer::SetPriceLabelActiveState);
  EventsManager::UpdatePriceLabelPrice.Remove(this, &HangerContainer::UpdatePriceLabelPrice);
}

void HangerContainer::OnItemCrosshair(Item* item) {
  // For any other item hands stays null, which turns the outline off.
  const Pl_InteractionsManager* hands = item == this ? EventsManager::GetPl_InteractionManager() : nullptr;
  SetHighlighter(hands && !hands->singleItem);
}

void HangerContainer::SetData() {
  if (isDataSet) return;
  isDataSet = true;
  // Must be saved before SetProductType first overwrites infoProduct; SetPriceLabelActiveState
  // puts it back when the rack is empty.
  oldProduct = infoProduct;
  storage = gameObject().GetComponentInParent<Storage>();
  mannequin = gameObject().GetComponent<MannequinSpot>();
}

bool HangerContainer::IsRackFull() const {
  for (const auto& point : Points)
    if (!Occupied(point)) return false;
  return true;
}

// A rack without points counts as empty and full at once.
bool HangerContainer::IsRackEmpty() const {
  for (const auto& point : Points)
    if (Occupied(point)) return false;
  return true;
}

int HangerContainer::GetTotalItemCount() const {
  int count = 0;
  for (const auto& point : Points)
    if (Occupied(point)) ++count;
  return count;
}

std::vector<ClotheData*> HangerContainer::GetItemsAsList() const {
  std::vector<ClotheData*> items;
  for (const auto& point : Points)
    if (ClotheData* item = ItemAt(point)) items.push_back(item);
  return items;
}

engine::Vec3 HangerContainer::GetScale() const {
  // The first item found stands for the whole rack, as LoadData gives one scale to all its copies.
  for (const auto& point : Points)
    if (Occupied(point)) return point->transform().GetChild(0)->localScale();
  return {};
}

ClotheData* HangerContainer::TryGetClothe() const {
  // Searches from the back while FirstFreePoint searches from the front. With points 0 to 2 taken,
  // the item on 2 leaves first and the next one added goes to 2 again, so no gap opens.
  for (auto it = Points.rbegin(); it != Points.rend(); ++it)
    if (Occupied(*it)) return ItemAt(*it);
  return nullptr;
}

engine::GameObject* HangerContainer::FirstFreePoint() const {
  for (const auto& point : Points)
    if (point && !Occupied(point)) return point.get();
  return nullptr;
}

ShoeDisplay* HangerContainer::shoeDisplay() const { return gameObject().GetComponent<ShoeDisplay>(); }

void HangerContainer::AddToRack(ClotheData& product) { SpawnToRack(product, false, {1, 1, 1}); }

void HangerContainer::LoadData(ClotheDataType prod, int count, engine::Vec3 scale) {
  // Set before the loop, so a rack saved with a count of 0 still keeps its type.
  clotheType = prod;
  for (int i = 0; i < count; ++i) {
    // With 12 saved items and 10 points, the check stops at i = 10 and reports 2 left out.
    if (IsRackFull()) {
      engine::Log::Warning("{}: rack full, {} saved items of product {} left out", gameObject().name,
                           count - i, static_cast<int>(prod));
      return;
    }
    engine::GameObject* copy = engine::Instantiate(EventsManager::DoFireGetProduct(prod));
    if (!copy) return;  // no template: the rack keeps the type and stays empty
    auto* item = copy->GetComponent<ClotheData>();
    if (!item) {
      engine::Log::Error("{}: template of product {} is no product item", gameObject().name,
                         static_cast<int>(prod));
      engine::Destroy(copy);
      return;
    }
    SpawnToRack(*item, true, scale);
  }
}

void HangerContainer::SpawnToRack(ClotheData& product, bool isloaded, engine::Vec3 scale) {
  // Storage and mannequin are used below, and an item can arrive before anything else has called
  // SetData.
  SetData();
  engine::GameObject* point = FirstFreePoint();
  if (!point) {
    engine::Log::Error("{}: no free point for {}", gameObject().name, product.gameObject().name);
    return;
  }
  engine::Transform& trans = product.transform();
  // Parented before the flight starts, so the point counts as taken at once and a second item
  // cannot aim for it.
  trans.SetParent(&point->transform(), true);
  TurnOnHanger(product);
  if (isloaded) {
    trans.SetLocalPosition({});
    trans.SetLocalRotation({});
    trans.SetLocalScale(scale);
    ShowShoeSample(product);
  } else {
    // Handles and not plain pointers, because the rack, the item or the point may be gone when the
    // flight ends; the callback tests them first.
    engine::Handle<HangerContainer> self = this;
    engine::Handle<ClotheData> item = &product;
    // The point's parent is the hanger whose Animator AnimateHanger plays on arrival.
    engine::Handle<engine::GameObject> hanger =
        point->transform().parent() ? &point->transform().parent()->gameObject() : nullptr;
    engine::Handle<engine::GameObject> target = point;
    MoveInArc(trans, CR_Data{{}, {}, {1, 1, 1}, kPlaceDuration, 0}, [self, item, hanger, target](bool) {
      // Taken again on the way: it is someone else's now.
      if (!self || !item || !target || item->transform().parent() != &target->transform()) return;
      self->AnimateHanger(hanger.get(), *item);
      self->ShowShoeSample(*item);
    });
  }
  // Runs when the flight starts, not when it ends. It must come before SetInfoLabel, which reads
  // the selling price that this call sets for a new type.
  SetProductOnLerpStart(product);
  // A flying item dresses the mannequin only on arrival, through AnimateHanger.
  if (mannequin && isloaded) mannequin->SetClothe(product);
  SetInfoLabel(product);
  if (storage) storage->AddToStorage(product);
}

// Only the hanging model turns, about its hook: the item, its colliders and its point keep their pose.
void HangerContainer::TurnOnHanger(ClotheData& product) const {
  if (product.IsShoes() || !product.hangerMesh || product.hangerMesh->transform().childCount() == 0) return;
  product.hangerMesh->transform().GetChild(0)->SetLocalEulerAngles({0, hangYaw, 0});
}

void HangerContainer::ShowShoeSample(ClotheData& product) {
  ShoeDisplay* display = shoeDisplay();
  if (!display || !product.IsShoes() || !product.hangerMesh) return;
  engine::Transform& model = product.hangerMesh->transform();
  if (model.childCount() > 0) display->SetShoesOnDisplay(model.GetChild(0)->gameObject());
}

void HangerContainer::SetProductOnLerpStart(ClotheData& product) {
  if (product.pickable && product.pickable->meshContainer)
    Utilities::ChangeLayersRecursively(product.pickable->meshContainer->transform(), ClotheData::kLayerLight);
  SetProductType(product.ClotheDataType);
  // A folding rack leaves the item's models as they are.
  if (!foldClothe) product.AnimateClothe(true);
  // Only a type without a price gets its purchase price, for example 0.23; a price that was
  // already set survives restocking.
  if (!DB::IsBasePriceAlreadyAssigned(product.ClotheDataType))
    DB::SetSellingPrice(product.ClotheDataType, product.unit_Price);
}

void HangerContainer::SetProductType(ClotheDataType type) {
  clotheType = type;
  infoProduct = type;
}

void HangerContainer::SetInfoLabel(ClotheData& product) {
  RETURN_IF_UNWIRED(infoLabel);
  infoLabel->gameObject().SetActive(true);
  // The label always points to the item added last; RemoveFromStorage moves it on when that item
  // leaves.
  if (infoLabel->OnPriceLabelInteract) infoLabel->OnPriceLabelInteract->product = &product;
  infoLabel->SetText(DB::GetSellingPrice(product.ClotheDataType));
  infoLabel->SetIcons(product);
}

void HangerContainer::AnimateHanger(engine::GameObject* hanger, ClotheData& clothe) {
  if (foldClothe) return;
  // A mannequin is dressed in place of the hanger's swing.
  if (mannequin) {
    mannequin->SetClothe(clothe);
    return;
  }
  if (auto* animator = hanger ? hanger->GetComponent<engine::Animator>() : nullptr)
    animator->Play(kMoveState, 0, 0);
}

void HangerContainer::RemoveFromStorage(ClotheData& clothe) {
  if (storage) storage->RemFromStorage(clothe);
  if (mannequin) mannequin->ClotheTaken();
  // The label keeps pricing an item still here: the one leaving may be sold and gone.
  InfoLabelItem* label = infoLabel ? infoLabel->OnPriceLabelInteract.get() : nullptr;
  // Nothing to do while the label prices another item.
  if (!label || label->product.get() != &clothe) return;
  // The leaving item may still hang on its point during this call, so it is passed over. If it was
  // the last one, the label keeps it.
  for (ClotheData* item : GetItemsAsList())
    if (item != &clothe) {
      label->product = item;
      return;
    }
}

void HangerContainer::SetPriceLabelActiveState() {
  // The event goes to all enabled racks, and those that still hold items must keep their type and
  // label.
  if (!IsRackEmpty()) return;
  if (ShoeDisplay* display = shoeDisplay()) display->DestroyShoe();
  clotheType = ClotheDataType::None;
  infoProduct = oldProduct;
  if (infoLabel) infoLabel->gameObject().SetActive(false);
}

void HangerContainer::UpdatePriceLabelPrice() {
  // An emptied rack has type None and so no price to show.
  if (infoLabel && clotheType != ClotheDataType::None) infoLabel->SetText(DB::GetSellingPrice(clotheType));
}

void HangerContainer::UpdatePhysics(bool enable) {
  if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(enable);
}

}  // namespace game
