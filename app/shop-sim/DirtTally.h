#pragma once
// The day's cleanliness as the day ends: the dirt that came, what of it went and what is still
// on the floor, the boxes the trash can took and the boxes still lying in the shop.
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace sim {

struct DirtTally {
  int patchesAppeared = 0;
  int patchesCleaned = 0;  // by the mop or the floor-cleaning service
  int patchesLeft = 0;     // still on the floor (one being swept counts: it is not gone yet)
  int boxesBinned = 0;
  int emptyBoxesLeft = 0;      // rubbish: an empty box lying in the shop
  int boxesWithStockLeft = 0;  // deliveries not unpacked yet (those on the truck not counted)

  nlohmann::ordered_json ToJson() const;
};

DirtTally TallyDirt(const engine::World& world);

}  // namespace sim
