#pragma once
// What one headless run did, printed as one line of JSON.
#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/shop-sim/AutoplayBuying.h"
#include "app/shop-sim/CustomerTally.h"
#include "app/shop-sim/DirtTally.h"
#include "app/shop-sim/Invariants.h"
#include "game/core/Ledger.h"
#include "game/progression/DayReport.h"

namespace engine {
class World;
}

namespace sim {

struct SimReport {
  // The balances before the run, and the state of the game after it.
  void CaptureStart();
  void CaptureEnd(const engine::World& world, const CustomerCounts& counted);

  std::uint32_t seed = 0;
  int days = 0;
  float cashStart = 0, cashEnd = 0;
  int energyStart = 0, energyEnd = 0;
  game::LedgerTotals ledgerAtStart, booked;  // the books before the run, and what the run booked
  int storeLevel = 0;
  int licencesOwned = 0, sectionsOwned = 0;
  std::uint64_t frames = 0;
  double simulatedSeconds = 0;
  double wallSeconds = 0;
  std::size_t objects = 0;
  int invariantFailures = 0;
  int saveFailures = 0;  // commits of the preference store that failed
  int nightsChecked = 0;  // mornings held to the evening before by --check
  std::array<int, kItemPlaces> itemsByPlace{};
  CustomerCounts customers;  // as the game counted them
  // What the autoplayer did.
  int boxesEmptied = 0;
  int itemsRacked = 0;
  bool shopOpened = false;
  int itemsScanned = 0;
  int wrongAmountsRefused = 0;
  float credited = 0;
  int failedActions = 0;
  std::map<std::string, float> pricesSet;  // by product key name
  int energyForPrices = 0;
  int patchesCleaned = 0;
  double tutorialFinishedSeconds = -1;  // game time the tutorial ended at, when the bot saw it end
  int mopsBought = 0;
  std::vector<std::string> hired;  // the workers' kinds, in the order hired
  int itemsShelvedByRestocker = 0;
  BuyingStats buying;
  int advertsWatched = 0;
  std::map<std::string, int> rewards;  // given by watched adverts, by kind
  struct Day {
    int weekday = 0;
    game::DayFigures figures;
    game::LedgerTotals booked;  // from the end of the day before to the end of this one
    float cash = 0;  // the balance and the store level as the day ended
    int storeLevel = 0;
    DirtTally dirt;  // as the day ended
  };
  std::vector<Day> dayReports;  // as each day's day-end panel showed it
  int weekdayEnd = 0;           // the stored weekday after the run
  std::vector<std::string> analyticsEvents;  // the lines of the run's events file
  std::string stuckGoal;  // what the bot failed at for too long; empty when it never did

  // A run passes when every invariant held, everything it did was saved and the bot, if it
  // played, never got stuck.
  bool Passed() const { return invariantFailures == 0 && saveFailures == 0 && stuckGoal.empty(); }
  int ItemsIn(ItemPlace place) const { return itemsByPlace[static_cast<int>(place)]; }
  // Everything but the wall time: equal for equal seeds and inputs.
  nlohmann::ordered_json Deterministic() const;
  nlohmann::ordered_json ToJson() const;
};

}  // namespace sim
