#include "game/customers/ShoppingList.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/customers/UniqueRandom.h"

namespace game {

using engine::Random;

int AddFromSources(std::vector<ClotheDataType>& list, const std::vector<ShoppingSource>& sources, int total,
                   BuyRange range, std::vector<int>& usedValues) {
  // Random::Range yields its lower bound for an empty range, so when min(total, y) is below x
  // the customer wants x: more than the stands hold, and only their contents limit the list.
  const int wanted = Random::Range(range.x, std::min(total, range.y) + 1);
  const int sourceCount = static_cast<int>(sources.size());
  int added = 0;
  int shoePairs = 0;
  for (int visits = 0; added < wanted && visits < sourceCount; ++visits) {
    const int index = UniqueRandomInt(usedValues, 0, sourceCount);
    if (index < 0) break;
    const ShoppingSource& source = sources[static_cast<size_t>(index)];
    const int available = static_cast<int>(source.size());
    if (available == 0) continue;
    const int share = Random::Range(1, std::min(available, wanted - added) + 1);
    for (int fromSource = 0; fromSource < share && fromSource < available; ++fromSource) {
      if (static_cast<int>(list.size()) >= ShoppingListLimits::kMaxEntries) break;
      const ShoppingCandidate& pick = source[static_cast<size_t>(Random::Range(0, available))];
      if (pick.isShoes && shoePairs >= ShoppingListLimits::kMaxShoePairs) break;
      list.push_back(pick.type);
      if (pick.isShoes) ++shoePairs;
      ++added;
    }
  }
  usedValues.clear();
  return added;
}

void ApplyTutorialList(std::vector<ClotheDataType>& list) {
  list.clear();
  const int count = Random::Range(1, 4);
  list.insert(list.end(), static_cast<size_t>(count), ClotheDataType::MensShirt1);
}

}  // namespace game
