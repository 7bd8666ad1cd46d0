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

// Holds each morning to the evening before: the evening is the shop as its last save before a
// scene loads over a gameplay day wrote it (the world runs on for a moment after the day's
// save, and what changes then is rightly not kept), and once every saving component of the new
// scene has loaded the morning is taken and compared.
class OvernightCheck {
 public:
  OvernightCheck();
  ~OvernightCheck();
  OvernightCheck(const OvernightCheck&) = delete;
  OvernightCheck& operator=(const OvernightCheck&) = delete;

  void SceneLoading(const engine::World& world);
  // Adds a line to failures when the morning has loaded and differs from its evening.
  void Check(const engine::World& world, std::vector<std::string>& failures);
  bool AwaitingMorning() const { return awaitingMorning_; }
  int nightsChecked = 0;

 private:
  void Saved();

  Inventory evening_;
  bool savedThisScene_ = false;
  bool awaitingMorning_ = false;
};

}  // namespace sim
