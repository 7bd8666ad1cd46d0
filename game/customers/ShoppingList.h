#pragma once
// How a customer's shopping list is drawn at the entrance: from the products on the shop's
// stands or from the products of the unlocked licences, each source visited once in random order.
#include <vector>

#include "game/core/ClotheDataType.h"

namespace game {

// Bounds of a shopping list's length: (store level, store level + 2).
struct BuyRange {
  int x = 0;
  int y = 0;
  bool operator==(const BuyRange&) const = default;
};

struct ShoppingCandidate {
  ClotheDataType type = ClotheDataType::None;
  bool isShoes = false;
};

// What one stand or licence offers; an empty source (a bare stand, a locked licence) is visited
// and skipped.
using ShoppingSource = std::vector<ShoppingCandidate>;

struct ShoppingListLimits {
  static constexpr int kMaxEntries = 51;  // the counter has 45 garment and 6 shoe places
  static constexpr int kMaxShoePairs = 6;
};

// Appends to `list` up to a random number of entries from x to min(total, y) (x when that is
// below x), where total is the number of products on the shop's stands. Each visited source
// gives a random share, picked at random with repeats; no list passes 51 entries or six pairs
// of shoes. `usedValues` collects the visited source indexes and is emptied at the end.
// Returns how many entries were added.
int AddFromSources(std::vector<ClotheDataType>& list, const std::vector<ShoppingSource>& sources, int total,
                   BuyRange range, std::vector<int>& usedValues);

// The tutorial's customers want one to three units of product type 1 only.
void ApplyTutorialList(std::vector<ClotheDataType>& list);

}  // namespace game
