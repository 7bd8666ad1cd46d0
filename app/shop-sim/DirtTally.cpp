/*
 * Takes a snapshot of dirt and boxes from the objects in the world. Without a dirt controller or a
 * trash can, the counts they supply stay 0.
 */
#include "app/shop-sim/DirtTally.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/premises/DirtController.h"
#include "game/premises/TrashCanItem.h"
#include "game/stock/ClothBox.h"
#include "game/stock/ClothSpawner.h"

namespace sim {

DirtTally TallyDirt(const engine::World& world) {
  DirtTally tally;
  if (const auto* controller = world.FindObjectOfType<game::DirtController>()) {
    tally.patchesAppeared = controller->patchesShown;
    for (const auto& patch : controller->dirtList)
      if (patch && patch->activeSelf()) ++tally.patchesLeft;
    // Derived rather than counted: 5 patches shown with 2 still active means 3 cleaned.
    tally.patchesCleaned = tally.patchesAppeared - tally.patchesLeft;
  }
  if (const auto* can = world.FindObjectOfType<game::TrashCanItem>()) tally.boxesBinned = can->boxesSwallowed();
  for (const game::ClothBox* box : world.FindObjectsOfType<game::ClothBox>()) {
    // A box without a spawner counts neither as empty nor as stocked.
    if (!box->spawner) continue;
    (box->spawner->IsCrateEmpty() ? tally.emptyBoxesLeft : tally.boxesWithStockLeft) += 1;
  }
  return tally;
}

nlohmann::ordered_json DirtTally::ToJson() const {
  // The ordered JSON type keeps the keys in the order written here.
  return {{"patches", {{"appeared", patchesAppeared}, {"cleaned", patchesCleaned}, {"left", patchesLeft}}},
          {"boxesBinned", boxesBinned},
          {"boxesLeft", {{"empty", emptyBoxesLeft}, {"withStock", boxesWithStockLeft}}}};
}

}  // namespace sim
