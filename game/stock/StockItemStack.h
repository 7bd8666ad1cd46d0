#pragma once
// The pile inside a store-room stock box. All its items rest at the same spot; the box shows the
// count instead. The count is the number of child objects of the pile's object.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/CR_Data.h"

namespace game {

class ClotheData;
class StockBox;

class StockItemStack : public engine::Component {
 public:
  std::vector<engine::Handle<ClotheData>> _stack;  // the top is the last
  engine::Handle<StockBox> box;

  // The item flies into the pile (to local position 0) and is counted at once.
  void AddToStack(ClotheData& item, CR_Data data);
  // The top item, given `parent` (null: the scene root) and keeping its world position; null
  // when the pile is empty.
  ClotheData* RemoveFromStack(engine::Transform* parent);
  ClotheData* Top() const;
  // Drops the item from the pile wherever it stands in it, leaving its parent alone (it has been
  // taken out by whoever picked it).
  void Forget(const ClotheData& item);
  bool IsStackEmpty() const { return GetCurrentStackCount() == 0; }
  int GetCurrentStackCount() const { return transform().childCount(); }
  std::vector<ClotheData*> GetStackAsList() const;  // top first
};

}  // namespace game
