/*
 * Fills a box with product copies, or prepares the one hidden stand of a furniture box, and
 * reports what is left inside. Two records are kept apart: SpawnedItems holds the order, while the
 * count and the empty test look at the children of the points. Taking an item off the list
 * therefore does not empty its point; the caller has to re-parent it.
 */
#include "game/stock/ClothSpawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/events/StockEvents.h"
#include "game/stock/ClotheData.h"
#include "game/stock/Storage.h"

namespace game {

void ClothSpawner::SpawnItem(const engine::Template* product, int count) {
  if (!product) return;
  // For example, 12 items for 8 points log a warning and fill all 8.
  if (count > GetPointsCount()) {
    engine::Log::Warning("{}: {} items do not fit its {} points; the box is filled", gameObject().name, count,
                         GetPointsCount());
    count = GetPointsCount();
  }
  for (int i = 0; i < count; ++i) {
    const engine::Handle<engine::GameObject>& point = Points[static_cast<size_t>(i)];
    // A missing point is skipped and not made up for, so fewer than count items may result.
    if (!point) continue;
    engine::GameObject* copy = engine::Instantiate(product, &point->transform());
    copy->transform().SetLocalPosition({});
    copy->transform().SetLocalRotation({});
    auto* item = copy->GetComponent<ClotheData>();
    if (!item) {
      engine::Log::Error("{}: template {} is no product item", gameObject().name, product->path);
      // The remaining copies would come from the same template, so the loop ends here.
      engine::Destroy(copy);
      return;
    }
    SpawnedItems.emplace_back(item);
    EventsManager::DoFireOnUpdateRestockerClotheList(item, true);
  }
}

void ClothSpawner::SpawnFurniture(const engine::Template* stand, int count, const std::string& name) {
  if (!stand || count <= 0) return;
  if (count > 1)
    engine::Log::Warning("{}: a furniture box holds one stand; {} more left out", gameObject().name,
                         count - 1);
  // The stand becomes a sibling of the spawner and stays inactive until FurnitureAppear fetches it
  // through GetFurniture.
  engine::Transform* parent = transform().parent();
  engine::GameObject* copy = engine::Instantiate(stand, parent);
  copy->SetActive(false);
  copy->name = name;
  furniture = copy->GetComponent<Storage>();
  if (!furniture)
    engine::Log::Error("{}: furniture template {} has no Storage", gameObject().name, stand->path);
}

ClotheData* ClothSpawner::GetProduct() {
  // Skips items destroyed meanwhile: from A, B and a dead handle it returns B and leaves A.
  while (!SpawnedItems.empty()) {
    engine::Handle<ClotheData> last = SpawnedItems.back();
    SpawnedItems.pop_back();
    if (last) return last.get();
  }
  return nullptr;
}

int ClothSpawner::GetItemCount() const {
  return static_cast<int>(std::count_if(Points.begin(), Points.end(), [](const auto& point) {
    return point && point->transform().childCount() > 0;
  }));
}

bool ClothSpawner::IsCrateEmpty() const {
  // A box without points counts as empty too.
  return std::none_of(Points.begin(), Points.end(),
                      [](const auto& point) { return point && point->transform().childCount() > 0; });
}

}  // namespace game
