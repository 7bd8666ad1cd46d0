/*
 * Keeps the pile in _stack, last entry on top, with _currentYPos as the height of the next free
 * place. Push books an item at once and lets an arc flight bring it there; Pop takes back the
 * booking and stops the flight. The player's and the restocker's methods share both.
 */
#include "game/player/StackHandler.h"

#include "engine/core/GameObject.h"
#include "game/player/PickableItem.h"
#include "game/stock/ArcMove.h"
#include "game/stock/ClotheData.h"

namespace game {

void StackHandler::AddToStack(ClotheData& item, CR_Data data) { Push(item, data, true); }

void StackHandler::AddToRestockerStack(ClotheData& item, CR_Data data) { Push(item, data, false); }

void StackHandler::Push(ClotheData& item, CR_Data data, bool endPick) {
  item.transform().SetParent(&transform(), true);
  const float y = _currentYPos;
  const float step = GetYOffset(item);
  data.positon = {0, y, 0};
  // Three garments at 0.15 land at 0, 0.15 and 0.30 and leave 0.45 for the next item.
  _currentYPos += step;
  _stack.push_back({&item, step, 0});
  // The flight outlasts this call and the item may be destroyed meanwhile, so the callback holds a
  // handle instead of the reference.
  engine::Handle<ClotheData> handle(&item);
  const engine::RoutineId flight = MoveInArc(item.transform(), data, [handle, y, endPick](bool) {
    if (!handle) return;
    handle->transform().SetLocalPosition({0, y, 0});
    if (endPick && handle->pickable) handle->pickable->PickItemEnd(true);
  });
  _stack.back().flight = flight;
}

ClotheData* StackHandler::Pop() {
  while (!_stack.empty()) {
    Entry top = _stack.back();
    _stack.pop_back();
    // Uses the step recorded at the push, as a destroyed item can no longer tell its kind.
    _currentYPos -= top.step;
    StopArcMove(top.flight);
    if (top.item) return top.item.get();  // an item destroyed while carried is skipped
  }
  return nullptr;
}

ClotheData* StackHandler::RemoveFromStack(engine::Transform* parent) {
  ClotheData* item = Pop();
  if (item) item->transform().SetParent(parent, true);
  return item;
}

ClotheData* StackHandler::RemoveFromRestockerStack() { return Pop(); }

float StackHandler::GetYOffset(const ClotheData& item) const {
  return item.IsShoes() ? _yBaseOffsetShoes : _yBaseOffsetCloth;
}

bool StackHandler::IsStackFull() const {
  const ClotheData* top = GetClotheData();
  if (!top) return false;
  // The top item's kind picks the limit: by default six pairs of shoes are full, while six
  // garments leave room for four.
  return GetCurrentStackCount() >= (top->IsShoes() ? MaxShoeCapacity : MaxClotheCapacity);
}

ClotheData* StackHandler::GetClotheData() const {
  return _stack.empty() ? nullptr : _stack.back().item.get();
}

ClotheDataType StackHandler::GetClotheType() const {
  const ClotheData* top = GetClotheData();
  return top ? top->ClotheDataType : ClotheDataType::None;
}

// Destroyed items are left out, so the list can be shorter than GetCurrentStackCount.
std::vector<ClotheData*> StackHandler::GetStackAsList() const {
  std::vector<ClotheData*> items;
  items.reserve(_stack.size());
  for (auto it = _stack.rbegin(); it != _stack.rend(); ++it)
    if (it->item) items.push_back(it->item.get());
  return items;
}

}  // namespace game
