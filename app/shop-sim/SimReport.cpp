#include "app/shop-sim/SimReport.h"

#include "app/shop-sim/Invariants.h"
#include "engine/core/World.h"
#include "game/core/DB.h"

namespace sim {

void SimReport::CaptureStart() {
  cashStart = game::DB::Cash();
  energyStart = game::DB::Energy();
}

void SimReport::CaptureEnd(const engine::World& world) {
  cashEnd = game::DB::Cash();
  energyEnd = game::DB::Energy();
  storeLevel = game::DB::StoreLevel();
  frames = world.clock().frameCount;
  simulatedSeconds = world.clock().time;
  objects = world.objectCount();
  itemsByPlace = CheckInvariants(world).itemsByPlace;
}

nlohmann::ordered_json SimReport::Deterministic() const {
  nlohmann::ordered_json j;
  j["seed"] = seed;
  j["days"] = days;
  j["cash"] = {{"start", cashStart}, {"end", cashEnd}};
  j["energy"] = {{"start", energyStart}, {"end", energyEnd}};
  j["storeLevel"] = storeLevel;
  j["frames"] = frames;
  j["simulatedSeconds"] = simulatedSeconds;
  j["objects"] = objects;
  j["items"] = itemsByPlace;
  j["autoplay"] = {{"boxesEmptied", boxesEmptied},
                   {"itemsRacked", itemsRacked},
                   {"shopOpened", shopOpened},
                   {"itemsScanned", itemsScanned},
                   {"paidByCard", paidByCard},
                   {"paidInCash", paidInCash},
                   {"wrongAmountsRefused", wrongAmountsRefused},
                   {"credited", credited},
                   {"failedActions", failedActions}};
  j["invariantFailures"] = invariantFailures;
  return j;
}

nlohmann::ordered_json SimReport::ToJson() const {
  nlohmann::ordered_json j = Deterministic();
  j["wallSeconds"] = wallSeconds;
  return j;
}

}  // namespace sim
