/*
 * Takes the game's balances and books at both ends of a run and turns them, with the figures
 * gathered in between, into JSON. CaptureStart has to run before any play, because CaptureEnd
 * finds what the run booked by subtracting the ledger totals kept there. The runner adds the bot's
 * figures and the day entries while the days are played. Deterministic then lays out everything
 * that depends only on the seed and the inputs, and ToJson adds the wall time. The JSON type keeps
 * insertion order, so the order of the assignments is the order of the printed keys.
 */
#include "app/shop-sim/SimReport.h"

#include <cmath>

#include "content/Content.h"
#include "engine/core/World.h"
#include "game/core/DB.h"
#include "game/services/AdsManager_new.h"

namespace sim {

namespace {
// Money is kept in floats: printed as they are, 12.30 would read 12.300000190734863.
double Cents(float amount) { return std::round(static_cast<double>(amount) * 100) / 100; }

// By game::EntranceRefusal.
constexpr const char* kRefusalNames[game::kEntranceRefusals] = {"shopClosed", "shopFull", "noQueuePlace",
                                                                "nothingToBuy"};
// What was booked, by cause: {"cash": {"saleByCard": 120.5, ...}, "energy": {"priceEnergy": -4}},
// causes that booked nothing left out.
nlohmann::ordered_json Booked(const game::LedgerTotals& totals) {
  // Both start as empty objects, so a run that booked nothing prints {} for each and not null.
  nlohmann::ordered_json cash = nlohmann::ordered_json::object(), energy = nlohmann::ordered_json::object();
  // A cause's number is also its index in both arrays of totals, and KeyOf gives the name it is
  // printed under.
  for (int i = 0; i < game::kLedgerCauses; ++i) {
    const std::string key(game::KeyOf(static_cast<game::LedgerCause>(i)));
    // Cash is totalled in whole cents, so the test against zero is exact and the division comes
    // last: 12050 prints as 120.5.
    if (totals.cashCents[i] != 0) cash[key] = static_cast<double>(totals.cashCents[i]) / 100;
    if (totals.energy[i] != 0) energy[key] = totals.energy[i];
  }
  return {{"cash", cash}, {"energy", energy}};
}
}  // namespace

// The ledger totals are kept whole, not reset, so whatever was booked before this call drops out
// of the run's own books when CaptureEnd subtracts them.
void SimReport::CaptureStart() {
  cashStart = game::DB::Cash();
  energyStart = game::DB::Energy();
  ledgerAtStart = game::Ledger::Totals();
}

// Needs the world and the run's preference store still in place, which is why SimSession::Finish
// calls it before the session is taken down. It assigns its fields afresh instead of adding to
// them, so a second call replaces the first one's figures.
void SimReport::CaptureEnd(const engine::World& world, const CustomerCounts& counted) {
  cashEnd = game::DB::Cash();
  energyEnd = game::DB::Energy();
  booked = game::Ledger::Totals() - ledgerAtStart;
  storeLevel = game::DB::StoreLevel();
  // Set to zero here because the loop below adds one for each licence in the content that the save
  // says is owned.
  licencesOwned = 0;
  for (const content::LicenceEntry& licence : content::Data().licences)
    if (game::DB::IsLicensePurchased(licence.licenseID)) ++licencesOwned;
  sectionsOwned = game::DB::SectionLevel();
  weekdayEnd = game::DB::Day();
  frames = world.clock().frameCount;
  simulatedSeconds = world.clock().time;
  objects = world.objectCount();
  // Only the item counts of this walk are kept. The number of failures in the report comes from
  // the InvariantWatch that RunDays reads.
  itemsByPlace = CheckInvariants(world).itemsByPlace;
  customers = counted;
  rewards.clear();
  // Without an adverts manager the map stays empty and prints as {}. With one, each kind gets an
  // entry, even a kind that was given zero times.
  if (const game::AdsManager_new* ads = game::AdsManager_new::ins.get())
    for (int kind = 0; kind < game::UserReward::kRewardTypes; ++kind) {
      const auto type = static_cast<game::UserReward::RewardType>(kind);
      rewards[std::string(game::ToString(type))] = ads->rewardsGiven(type);
    }
}

// Some keys are present only when there is something to tell: firstSaleSeconds,
// tutorialFinishedSeconds and stuckGoal. A reader of the JSON must allow for their absence.
nlohmann::ordered_json SimReport::Deterministic() const {
  nlohmann::ordered_json j;
  j["seed"] = seed;
  j["days"] = days;
  j["cash"] = {{"start", Cents(cashStart)}, {"end", Cents(cashEnd)}};
  j["energy"] = {{"start", energyStart}, {"end", energyEnd}};
  j["ledger"] = Booked(booked);
  j["storeLevel"] = storeLevel;
  j["licencesOwned"] = licencesOwned;
  j["sectionsOwned"] = sectionsOwned;
  j["frames"] = frames;
  j["simulatedSeconds"] = simulatedSeconds;
  j["objects"] = objects;
  // Starts as null and becomes an object at the first key written; the places are written in the
  // order of their enum values, which index itemsByPlace too.
  nlohmann::ordered_json items;
  for (int place = 0; place < kItemPlaces; ++place)
    items[std::string(NameOf(static_cast<ItemPlace>(place)))] = itemsByPlace[place];
  j["items"] = items;
  nlohmann::ordered_json refusals;
  for (int why = 0; why < game::kEntranceRefusals; ++why)
    refusals[kRefusalNames[why]] = customers.RefusedBecause(static_cast<game::EntranceRefusal>(why));
  j["customers"] = {{"admitted", customers.admitted},     {"served", customers.served},
                    {"paidByCard", customers.paidByCard}, {"paidInCash", customers.paidInCash},
                    {"byCashier", customers.byCashier},   {"refused", customers.Refused()},
                    {"refusedBecause", refusals}};
  // A negative time is left out, so it cannot be mistaken for a sale at the start of the run.
  if (customers.firstSaleSeconds >= 0) j["customers"]["firstSaleSeconds"] = customers.firstSaleSeconds;
  // This assigns the whole "autoplay" object, so it must stay ahead of the lines that add single
  // keys to it; placed after them it would wipe them out.
  j["autoplay"] = {{"boxesEmptied", boxesEmptied},
                   {"itemsRacked", itemsRacked},
                   {"shopOpened", shopOpened},
                   {"itemsScanned", itemsScanned},
                   {"wrongAmountsRefused", wrongAmountsRefused},
                   {"credited", Cents(credited)},
                   {"failedActions", failedActions}};
  // Made an object at once so that a run that set no prices prints {} and not null.
  nlohmann::ordered_json prices = nlohmann::ordered_json::object();
  for (const auto& [product, price] : pricesSet) prices[product] = Cents(price);
  j["autoplay"]["pricesSet"] = prices;
  j["autoplay"]["energyForPrices"] = energyForPrices;
  j["autoplay"]["patchesCleaned"] = patchesCleaned;
  j["autoplay"]["mopsBought"] = mopsBought;
  j["autoplay"]["hired"] = hired;
  j["autoplay"]["itemsShelvedByRestocker"] = itemsShelvedByRestocker;
  j["autoplay"]["buying"] = {{"cartsBought", buying.cartsBought},
                             {"boxesOrdered", buying.boxesOrdered},
                             {"licencesBought", buying.licencesBought},
                             {"sectionsBought", buying.sectionsBought},
                             {"spentOnStock", Cents(buying.spentOnStock)},
                             {"spentOnGrowth", Cents(buying.spentOnGrowth)}};
  if (tutorialFinishedSeconds >= 0) j["autoplay"]["tutorialFinishedSeconds"] = tutorialFinishedSeconds;
  j["autoplay"]["advertsWatched"] = advertsWatched;
  j["rewards"] = rewards;
  if (!stuckGoal.empty()) j["autoplay"]["stuckGoal"] = stuckGoal;
  // Made an array at once so that a run without day entries prints [] and not null.
  nlohmann::ordered_json days = nlohmann::ordered_json::array();
  for (const Day& day : dayReports) {
    const game::DayFigures& f = day.figures;
    // Each inner pair that begins with a string becomes a key and its value. A day whose best
    // seller is None still has the bestSeller key, with null as its value.
    days.push_back({{"weekday", day.weekday},
                    {"served", f.served},
                    {"turnedAway", f.turnedAway},
                    {"itemsSold", f.itemsSold},
                    {"takings", {{"card", Cents(f.byCard)}, {"cash", Cents(f.inCash)}}},
                    {"spent", Cents(f.spent)},
                    {"profit", Cents(f.Profit())},
                    {"bestSeller", f.bestSeller == game::ClotheDataType::None
                                       ? nlohmann::ordered_json()
                                       : nlohmann::ordered_json(game::DisplayName(f.bestSeller))},
                    {"cashEnd", Cents(day.cash)},
                    {"storeLevel", day.storeLevel},
                    {"ledger", Booked(day.booked)},
                    {"dirt", day.dirt.ToJson()}});
  }
  j["dayReports"] = days;
  j["weekdayEnd"] = weekdayEnd;
  j["invariantFailures"] = invariantFailures;
  j["saveFailures"] = saveFailures;
  j["nightsChecked"] = nightsChecked;
  return j;
}

// The wall time goes in last, so two runs with the same seed and inputs differ only at the end of
// the line.
nlohmann::ordered_json SimReport::ToJson() const {
  nlohmann::ordered_json j = Deterministic();
  j["wallSeconds"] = wallSeconds;
  return j;
}

}  // namespace sim
