#include <gtest/gtest.h>

#include "app/shop-sim/Autoplayer.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "content/layout/ShopLayout.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/stock/ItemSpawner.h"
#include "game/workers/WorkerAI.h"
#include "game/workers/WorkersManager.h"

#include "tests/support/CustomersAway.h"
#include "tests/support/GameplaySession.h"

namespace {

// A new shop that owns the hiring licence gets more shirts than its rack takes: while they
// wait in their boxes the bot interviews the waiting restocker as a player would and hires it
// with a reserve of cash left, and the restocker shelves what the second rail takes. The run
// keeps every invariant, the stuck-worker check among them.
TEST(AutoplayHiring, TheBotHiresARestockerWhenItemsPileUp) {
  testing_support::GameplaySession run;
  run.options.check = true;
  ASSERT_TRUE(run.Start(3 * run.options.frameStep, [] { game::DB::SetWorkerHiringLicence(1); }));
  const sim::SimOptions& options = run.options;
  engine::World& world = run.world();
  engine::UiDriver& driver = *run.driver;
  // No customers: a queue at the till would call for a cashier first.
  testing_support::KeepCustomersAway(world);
  game::DB::SetCash(1000, game::LedgerCause::TestGrant);
  game::DB::SetEnergy(100, game::LedgerCause::TestGrant);
  game::ItemSpawner* spawner = game::EventsManager::DOFireGetItemSpawner();
  ASSERT_TRUE(spawner);
  for (int box = 0; box < 3; ++box) spawner->SpawnItem(game::ClotheDataType::MensShirt1);
  spawner->SpawnFurnitureInShop(game::ClotheDataType::ClothesRack3,
                                engine::Vec3{3, 0, 7} - content::Shop().storageContainer.position, {0, 180, 0});

  sim::ScriptPlayer player(world, driver, options.frameStep);
  sim::Autoplayer bot(world, driver, player, options.frameStep);
  bot.Play(90);

  const sim::HiringStats hiring = bot.hiring();
  ASSERT_EQ(hiring.hired, std::vector<std::string>{"Restocker"});
  EXPECT_GT(hiring.itemsShelved, 0);
  EXPECT_GE(game::DB::Cash(), sim::AutoplayHiring::kCashReserve) << "a reserve is kept";
  EXPECT_TRUE(bot.stats().stuckGoal.empty()) << bot.stats().stuckGoal;
}

}  // namespace
