#include <gtest/gtest.h>

#include "app/shop-sim/Autoplayer.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "engine/core/Time.h"
#include "game/core/DB.h"
#include "game/core/Ledger.h"
#include "game/progression/TopBarCanvas.h"
#include "game/services/AdsManager_new.h"

#include "tests/support/CustomersAway.h"
#include "tests/support/GameplaySession.h"

namespace {

using game::UserReward;

// A shop on its second day, short of cash and energy: with nothing else to do the bot watches the
// bank's cash advert, then the energy advert, then raises the day's speed once the shop is open,
// each advert to its end, and each reward is booked.
TEST(AutoplayAdverts, ShortOfCashAndEnergyTheBotWatchesTheBankAdvertsThenRaisesTheSpeed) {
  testing_support::GameplaySession run;
  run.options.check = true;
  ASSERT_TRUE(run.Start(3 * run.options.frameStep));
  const sim::SimOptions& options = run.options;
  engine::World& world = run.world();
  engine::UiDriver& driver = *run.driver;
  // No customers: the till would come first.
  testing_support::KeepCustomersAway(world);
  game::DB::SetCash(10, game::LedgerCause::TestGrant);
  game::DB::SetEnergy(5, game::LedgerCause::TestGrant);
  game::DB::SetFirstDay(1);  // a day has been played: the faster day is worth an advert
  const game::LedgerTotals before = game::Ledger::Totals();

  sim::ScriptPlayer player(world, driver, options.frameStep);
  sim::Autoplayer bot(world, driver, player, options.frameStep);
  bot.Play(120);

  const game::AdsManager_new* ads = game::AdsManager_new::ins.get();
  ASSERT_TRUE(ads);
  EXPECT_EQ(ads->rewardsGiven(UserReward::RewardType::Cash), 1);
  EXPECT_EQ(ads->rewardsGiven(UserReward::RewardType::Energy), 1);
  EXPECT_EQ(ads->rewardsGiven(UserReward::RewardType::x2), 1) << "once a day: the normal button shows after";
  EXPECT_EQ(bot.adverts().watched, 3);
  const game::LedgerTotals booked = game::Ledger::Totals() - before;
  EXPECT_GT(booked.CashCents(game::LedgerCause::Reward), 0);
  EXPECT_GT(booked.Energy(game::LedgerCause::Reward), 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), game::TopBarCanvas::kRaisedSpeed);
  engine::Time::SetTimeScale(1);
  EXPECT_TRUE(bot.stats().stuckGoal.empty()) << bot.stats().stuckGoal;
}

}  // namespace
