#pragma once
// A last-in-first-out pile of product items carried in front of the player (or by the
// restocker). It never mixes garments and shoes, so the kind of its top item is the kind of all.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/core/CR_Data.h"
#include "game/core/ClotheDataType.h"

namespace engine {
class Transform;
}

namespace game {

class ClotheData;

class StackHandler : public engine::Component {
 public:
  int MaxClotheCapacity = 10;
  int MaxShoeCapacity = 6;
  float _yBaseOffsetCloth = 0.15f;  // height one garment takes in the pile
  float _yBaseOffsetShoes = 0.14f;  // height one pair of shoes takes
  float _currentYPos = 0;           // local height at which the next item goes

  // The item flies onto the pile (rotation, scale, duration and height are the caller's) and
  // is counted at once; on arrival it goes to the layer "InPlayerHand".
  void AddToStack(ClotheData& item, CR_Data data);
  // The same without the layer change.
  void AddToRestockerStack(ClotheData& item, CR_Data data);
  // Takes the top item off and gives it `parent` (null: the scene root), keeping its world
  // position. Callers check that the pile is not empty.
  ClotheData* RemoveFromStack(engine::Transform* parent);
  // Takes the top item off without changing its parent.
  ClotheData* RemoveFromRestockerStack();

  float GetYOffset(const ClotheData& item) const;
  bool IsStackEmpty() const { return _stack.empty(); }
  int GetCurrentStackCount() const { return static_cast<int>(_stack.size()); }
  bool IsStackFull() const;
  int GetMaxCapacity() const { return MaxClotheCapacity; }
  // The top item; null for an empty pile.
  ClotheData* GetClotheData() const;
  ClotheDataType GetClotheType() const;
  // Top first.
  std::vector<ClotheData*> GetStackAsList() const;

 private:
  struct Entry {
    engine::Handle<ClotheData> item;
    float step = 0;                // its height in the pile
    engine::RoutineId flight = 0;  // its flight onto the pile (stopped when it leaves early)
  };
  void Push(ClotheData& item, CR_Data data, bool endPick);
  ClotheData* Pop();

  std::vector<Entry> _stack;
};

}  // namespace game
