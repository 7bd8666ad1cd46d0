#pragma once
// What the shop owns, product type by product type: items wherever they lie (boxes, racks, the
// store room, hands, the truck, the floor, a customer's arms), boxes still on order counted in
// items, and furniture placed, boxed or on order. Items the till has scanned are sold and left
// out, so an evening and the next morning can be compared.
#include <array>
#include <string>
#include <vector>

#include "game/core/ClotheDataType.h"

namespace engine {
class World;
}

namespace sim {

struct Inventory {
  std::array<int, game::kProductTypeCount> byType{};

  static Inventory Take(const engine::World& world);
  // One line per product type whose count differs, "" when none does.
  static std::string Differences(const Inventory& evening, const Inventory& morning);
};

// Holds each morning to the evening before: when a scene is about to load over a gameplay day it
// takes the shop's inventory, and once every saving component of the new scene has loaded it
// takes it again and reports what differs.
class OvernightCheck {
 public:
  void SceneLoading(const engine::World& world);
  // Adds a line to failures when the morning has loaded and differs from its evening.
  void Check(const engine::World& world, std::vector<std::string>& failures);
  bool AwaitingMorning() const { return awaitingMorning_; }
  int nightsChecked = 0;

 private:
  Inventory evening_;
  bool awaitingMorning_ = false;
};

}  // namespace sim
