#include "app/shop-sim/SimReport.h"

namespace sim {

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
