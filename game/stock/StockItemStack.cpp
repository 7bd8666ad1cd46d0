/*
 * Keeps a pile in two forms: child objects, which give the count, and the handles in _stack, which
 * give the order. AddToStack adds to both at once and RemoveFromStack takes from both, while
 * Forget drops only the handle. Handles can be empty, so reading the top or the list skips such
 * entries.
 */
#include "game/stock/StockItemStack.h"

#include <algorithm>

#include "game/core/Utilities.h"
#include "game/player/PickableItem.h"
#include "game/stock/ArcMove.h"
#include "game/stock/ClotheData.h"

namespace game {

void StockItemStack::AddToStack(ClotheData& item, CR_Data data) {
  item.transform().SetParent(&transform(), true);
  // The flight ends at the pile's own origin, whatever target the caller filled in.
  data.positon = {};
  // The flight ends later, when the item may be gone; the callback checks this handle instead of
  // holding a bare reference.
  engine::Handle<ClotheData> handle = &item;
  MoveInArc(item.transform(), data, [handle](bool) {
    if (!handle) return;
    handle->transform().SetLocalPosition({});
    if (handle->pickable && handle->pickable->meshContainer)
      Utilities::ChangeLayersRecursively(handle->pickable->meshContainer->transform(),
                                         ClotheData::kLayerStored);
  });
  _stack.emplace_back(&item);
}

ClotheData* StockItemStack::Top() const {
  for (auto it = _stack.rbegin(); it != _stack.rend(); ++it)
    if (*it) return it->get();
  return nullptr;
}

ClotheData* StockItemStack::RemoveFromStack(engine::Transform* parent) {
  while (!_stack.empty()) {
    // Empty handles met on the way down are discarded for good, until a live item or the bottom is
    // reached.
    engine::Handle<ClotheData> top = _stack.back();
    _stack.pop_back();
    if (!top) continue;
    top->transform().SetParent(parent, true);
    return top.get();
  }
  return nullptr;
}

void StockItemStack::Forget(const ClotheData& item) {
  auto it = std::find(_stack.begin(), _stack.end(), &item);
  if (it != _stack.end()) _stack.erase(it);
}

std::vector<ClotheData*> StockItemStack::GetStackAsList() const {
  std::vector<ClotheData*> items;
  for (auto it = _stack.rbegin(); it != _stack.rend(); ++it)
    if (*it) items.push_back(it->get());
  return items;
}

}  // namespace game
