/*
 * Turns product types into objects in the scene, along two paths. A delivered unit goes through
 * SpawnItem, which fills a new box and hands it to the truck; loading puts stands, loose items and
 * boxes at their saved places without the truck. Both paths make boxes through the same two
 * functions, which list every usable box so that the destroy handlers can find it later. Stand
 * names and loose-item keys come from running counters, so the order of the loading calls decides
 * which object gets which key.
 */
#include "game/stock/ItemSpawner.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/events/StockEvents.h"
#include "game/player/PickableItem.h"
#include "game/premises/FittingRoom.h"
#include "game/purchasing/TruckDelivery.h"
#include "game/stock/ClothBox.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/FurnitureBox.h"
#include "game/stock/Storage.h"
#include "game/stock/StorageItem.h"
#include "game/stock/StoragePlaceDetector.h"

namespace game {

namespace {

constexpr float kRestoredBoxHeight = 4;
// What rests on the floor (y = 0) sits a hair below it; only what lies deeper fell through.
constexpr float kBelowFloor = -0.01f;
constexpr float kLowestItemHeight = 0.035f;
constexpr float kHighestItemHeight = 3;
constexpr float kLoweredItemHeight = 2.5f;

// The result tells the caller whether the item was listed; the rest of the list keeps its order.
template <class T>
bool RemoveFrom(std::vector<engine::Handle<T>>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

// A saved height of -0.005 is within the tolerance and stays; -0.02 becomes 4, from where the box
// drops back to the floor.
float ItemSpawner::RestoredBoxHeight(float savedY) {
  return savedY < kBelowFloor ? kRestoredBoxHeight : savedY;
}

// For example -0.5 becomes 0.035 and 3.2 becomes 2.5, while exactly 3 stays because the test is
// strict.
float ItemSpawner::RestoredItemHeight(float savedY) {
  if (savedY < kBelowFloor) return kLowestItemHeight;
  if (savedY > kHighestItemHeight) return kLoweredItemHeight;
  return savedY;
}

void ItemSpawner::OnEnable() {
  EventsManager::OnGetItemSpawner.Add(this, &ItemSpawner::GetItemSpawner);
  EventsManager::OnSpawnItem.Add(this, &ItemSpawner::SpawnItem);
  EventsManager::OnGetProduct.Add(this, &ItemSpawner::GetProduct);
  EventsManager::OnDestroyBox.Add(this, &ItemSpawner::DestroyBox);
  EventsManager::OnDestroyFurnitureBox.Add(this, &ItemSpawner::DestroyFurnitureBox);
  EventsManager::OnDestroyAllEmptyBox.Add(this, &ItemSpawner::DestroyEmptyBoxes);
}

// Mirrors OnEnable one for one: a handler added there needs its Remove here.
void ItemSpawner::OnDisable() {
  EventsManager::OnGetItemSpawner.Remove(this, &ItemSpawner::GetItemSpawner);
  EventsManager::OnSpawnItem.Remove(this, &ItemSpawner::SpawnItem);
  EventsManager::OnGetProduct.Remove(this, &ItemSpawner::GetProduct);
  EventsManager::OnDestroyBox.Remove(this, &ItemSpawner::DestroyBox);
  EventsManager::OnDestroyFurnitureBox.Remove(this, &ItemSpawner::DestroyFurnitureBox);
  EventsManager::OnDestroyAllEmptyBox.Remove(this, &ItemSpawner::DestroyEmptyBoxes);
}

void ItemSpawner::SpawnItem(ClotheDataType productType) {
  if (IsFurnitureType(productType))
    SpawnFurnitureInBox(productType);
  else
    SpawnProduct(productType);
}

const engine::Template* ItemSpawner::BoxTemplateFor(const ProductTemplate& product) const {
  return product.data.IsShoes() ? AllItemData.ShoeBox : AllItemData.PickableItemBox;
}

void ItemSpawner::SpawnProduct(ClotheDataType productType) {
  const ProductTemplate* product = FindProductData(productType);
  if (!product) {
    engine::Log::Warning("No template for product {}: nothing delivered", static_cast<int>(productType));
    return;
  }
  ClothBox* box = SpawnBox(BoxTemplateFor(*product), productType);
  if (!box) return;
  // A delivered box is filled to its number of points, whereas a restored one gets its saved
  // count.
  box->spawner->SpawnItem(product->tmpl, box->spawner->GetPointsCount());
  SendToTruck(box->gameObject());
}

// Each catalogue entry of the type gets a box of its own, so two entries sharing a type deliver
// two boxes.
void ItemSpawner::SpawnFurnitureInBox(ClotheDataType productType) {
  for (const FurnitureProduct& entry : AllFurnitureData) {
    if (entry.ProductType != productType) continue;
    FurnitureBox* box = SpawnFurnitureBox(productType);
    if (!box) return;
    box->spawner->SpawnFurniture(entry.product, 1, GetFurnitureName());
    SendToTruck(box->gameObject());
  }
}

void ItemSpawner::SendToTruck(engine::GameObject& box) {
  if (truck)
    truck->AddToTruck(box);
  else
    engine::Log::Warning("No delivery truck: {} stays where it was made", box.name);
}

ClothBox* ItemSpawner::SpawnBox(const engine::Template* boxTemplate, ClotheDataType productType) {
  engine::GameObject* copy =
      engine::Instantiate(boxTemplate, boxesParent ? &boxesParent->transform() : nullptr);
  auto* box = copy ? copy->GetComponent<ClothBox>() : nullptr;
  // Refusing a box without a spawner here lets the callers use box->spawner after checking only
  // the box itself. The unusable copy is destroyed so that it doesn't stay in the scene.
  if (!box || !box->spawner) {
    engine::Log::Error("No usable delivery-box template for product {}", static_cast<int>(productType));
    if (copy) engine::Destroy(copy);
    return nullptr;
  }
  box->SetProductType(productType);
  // DestroyBox acts only on boxes in this list, so a box made elsewhere would be ignored by it.
  SpawnedBoxes.emplace_back(box);
  return box;
}

// Gives the same guarantee as SpawnBox, a box with a spawner or null, but keeps its boxes in a
// separate list.
FurnitureBox* ItemSpawner::SpawnFurnitureBox(ClotheDataType productType) {
  engine::GameObject* copy =
      engine::Instantiate(furnitureBox, boxesParent ? &boxesParent->transform() : nullptr);
  auto* box = copy ? copy->GetComponent<FurnitureBox>() : nullptr;
  if (!box || !box->spawner) {
    engine::Log::Error("No usable furniture-box template for product {}", static_cast<int>(productType));
    if (copy) engine::Destroy(copy);
    return nullptr;
  }
  box->SetProductType(productType);
  SpawnedFurnitureBoxes.emplace_back(box);
  return box;
}

// The counter is raised before use, so starting from 0 the first name is Furniture_1.
std::string ItemSpawner::GetFurnitureName() { return fmt::format("{}{}", kFurnitureNamePrefix, ++id); }

// Here the counter is raised after use: starting from 0, three stands become Furniture_0,
// Furniture_1 and Furniture_2.
Storage* ItemSpawner::SpawnFurnitureInShop(ClotheDataType storageType, engine::Vec3 pos, engine::Vec3 rot) {
  const FurnitureProduct* entry = FindFurnintureData(storageType);
  if (!entry) {
    engine::Log::Warning("Saved stand of type {} has no template and is left out", static_cast<int>(storageType));
    return nullptr;
  }
  engine::GameObject* stand =
      engine::Instantiate(entry->product, storageParent ? &storageParent->transform() : nullptr);
  if (!stand) return nullptr;
  // The n-th stand made here reads the contents saved for the n-th stand of the last save.
  stand->name = fmt::format("{}{}", kFurnitureNamePrefix, ids++);
  stand->transform().SetLocalPosition(pos);
  stand->transform().SetEulerAngles(rot);
  // Carried next at the facing it was saved or laid out with, not snapped to the template's.
  if (auto* item = stand->GetComponent<StorageItem>(); item && item->placeDetector)
    item->placeDetector->worldRotation = rot;
  if (auto* collider = stand->GetComponent<engine::Collider>()) collider->SetEnabled(true);
  // Sent last, so listeners find the stand already named, placed and with its collider on.
  EventsManager::DoFireOnUpdateStorages();
  // Also null when the stand's root has no Storage, although the stand itself then stays in the
  // shop.
  return stand->GetComponent<Storage>();
}

void ItemSpawner::SpawnClothInShop(ClotheDataType clothType, engine::Vec3 pos, engine::Vec3 rot) {
  StartCoroutine(SpawnClothes(clothType, pos, rot));
}

// Position and rotation are taken by value because the routine goes on after its caller has
// returned; references could dangle after the first wait.
engine::Routine ItemSpawner::SpawnClothes(ClotheDataType clothType, engine::Vec3 pos, engine::Vec3 rot) {
  // A copy of the templates: the list may change while this routine waits.
  std::vector<ProductTemplate> templates;
  for (const ProductTemplate& product : AllItemData.products)
    if (product.data.ClotheDataType == clothType) templates.push_back(product);
  for (const ProductTemplate& product : templates) {
    engine::GameObject* copy =
        engine::Instantiate(product.tmpl, clotheDataParent ? &clotheDataParent->transform() : nullptr);
    auto* item = copy ? copy->GetComponent<ClotheData>() : nullptr;
    if (item) {
      copy->transform().SetLocalPosition({pos.x, RestoredItemHeight(pos.y), pos.z});
      copy->transform().SetEulerAngles(rot);
      // The key has to be set before the name, which is read back from it.
      item->SetSavingKey(clothe_ids);
      copy->name = item->GetSavingKey();
      // Physics starts only once the item is at its corrected place, so it doesn't fall from where
      // the template put it.
      if (item->pickable) item->pickable->UpdatePhysics(true);
      EventsManager::DoFireOnUpdateRestockerClotheList(item, true);
      // No wait lies between using the counter and raising it, so routines running in turns can't
      // give two items the same key. A copy without ClotheData uses up no number.
      ++clothe_ids;
    }
    co_await engine::WaitForSeconds{kLooseItemInterval};
  }
}

// Sets a world position, unlike stands and loose items, which are placed relative to their
// parents. Only the height is corrected.
void ItemSpawner::PlaceRestoredBox(engine::GameObject& box, engine::Vec3 pos) {
  box.transform().SetPosition({pos.x, RestoredBoxHeight(pos.y), pos.z});
}

// Takes both kinds of product. For furniture the count is not used and each box gets one piece;
// for garments and shoes it is the number of items put back.
void ItemSpawner::LoadItemBox(ClotheDataType productType, engine::Vec3 pos, int count) {
  if (IsFurnitureType(productType)) {
    for (const FurnitureProduct& entry : AllFurnitureData) {
      if (entry.ProductType != productType) continue;
      FurnitureBox* box = SpawnFurnitureBox(productType);
      if (!box) return;
      // Physics is off during the move and comes back on at the restored place, so the box isn't
      // simulated at its spawn point.
      box->UpdatePhysics(false);
      PlaceRestoredBox(box->gameObject(), pos);
      box->UpdatePhysics(true);
      box->spawner->SpawnFurniture(entry.product, 1, GetFurnitureName());
    }
    return;
  }
  const ProductTemplate* product = FindProductData(productType);
  if (!product) {
    engine::Log::Warning("Saved box of product {} has no template and is left out",
                         static_cast<int>(productType));
    return;
  }
  ClothBox* box = SpawnBox(BoxTemplateFor(*product), productType);
  if (!box) return;
  box->UpdatePhysics(false);
  PlaceRestoredBox(box->gameObject(), pos);
  box->UpdatePhysics(true);
  box->spawner->SpawnItem(product->tmpl, count);
}

void ItemSpawner::LoadFurnitureBox(ClotheDataType productType, engine::Vec3 pos, int count) {
  const FurnitureProduct* entry = FindFurnintureData(productType);
  if (!entry) {
    engine::Log::Warning("Saved furniture box of type {} has no template and is left out",
                         static_cast<int>(productType));
    return;
  }
  FurnitureBox* box = SpawnFurnitureBox(productType);
  if (!box) return;
  box->UpdatePhysics(false);
  PlaceRestoredBox(box->gameObject(), pos);
  box->UpdatePhysics(true);
  // Unlike the furniture branch of LoadItemBox, this passes the saved count on and makes one box,
  // from the first entry that has a template.
  box->spawner->SpawnFurniture(entry->product, count, GetFurnitureName());
}

const engine::Template* ItemSpawner::GetProduct(ClotheDataType productType) {
  const ProductTemplate* product = FindProductData(productType);
  return product ? product->tmpl : nullptr;
}

const ProductTemplate* ItemSpawner::FindProductData(ClotheDataType productType) const {
  return AllItemData.Find(productType);
}

// Entries without a template are passed over, so callers can instantiate the result's product
// without a null check of their own.
const FurnitureProduct* ItemSpawner::FindFurnintureData(ClotheDataType productType) const {
  for (const FurnitureProduct& entry : AllFurnitureData)
    if (entry.ProductType == productType && entry.product) return &entry;
  return nullptr;
}

FittingRoom* ItemSpawner::GetFittingRoom() const {
  return storageParent ? FittingRoom::FirstFree(storageParent->transform()) : nullptr;
}

// Being taken off the list is the condition for destroying, so a second request for the same box
// does nothing.
void ItemSpawner::DestroyBox(ClothBox* box) {
  if (box && RemoveFrom(SpawnedBoxes, box)) engine::Destroy(&box->gameObject());
}

void ItemSpawner::DestroyFurnitureBox(FurnitureBox* box) {
  if (box && RemoveFrom(SpawnedFurnitureBoxes, box)) engine::Destroy(&box->gameObject());
}

// Builds a new list instead of erasing while looping. Handles to boxes that are already gone are
// dropped along the way, and a box without a spawner is kept, since it can't be asked whether it
// is empty.
void ItemSpawner::DestroyEmptyBoxes() {
  std::vector<engine::Handle<ClothBox>> kept;
  for (const auto& box : SpawnedBoxes) {
    if (!box) continue;
    if (box->spawner && box->spawner->IsCrateEmpty())
      engine::Destroy(&box->gameObject());
    else
      kept.push_back(box);
  }
  SpawnedBoxes = std::move(kept);
}

}  // namespace game
