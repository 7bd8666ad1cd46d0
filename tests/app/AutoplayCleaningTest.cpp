#include <gtest/gtest.h>

#include "app/shop-sim/Autoplayer.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "app/shop-sim/SimSession.h"
#include "app/shop-sim/Stagings.h"
#include "content/scenes/Scenes.h"
#include "engine/ui/UiDriver.h"
#include "game/core/DB.h"
#include "game/premises/Dirt.h"

namespace {

// The bot cleans the day's five patches with its one mop, which the fifth wears out.
TEST(AutoplayCleaning, TheBotCleansEveryPatchOfTheDay) {
  sim::SimOptions options;
  options.check = true;
  sim::SimSession session;
  std::string error;
  ASSERT_TRUE(session.Open(options, error)) << error;
  engine::World& world = session.world();
  world.LoadScene(content::kGameplayScene);
  engine::UiDriver driver(world, options.frameStep);
  driver.Step(3);
  ASSERT_TRUE(sim::StageDirtyFloor(error)) << error;
  ASSERT_EQ(world.FindObjectsOfType<game::Dirt>().size(), 5u);

  sim::ScriptPlayer player(world, driver, options.frameStep);
  sim::Autoplayer bot(world, driver, player, options.frameStep);
  bot.Play(150);
  EXPECT_EQ(bot.cleaning().patchesCleaned, 5);
  EXPECT_TRUE(world.FindObjectsOfType<game::Dirt>().empty());
  EXPECT_EQ(game::DB::MopUsedCount(), 5);
  EXPECT_EQ(bot.stats().failedActions, 0) << bot.stats().lastFailure;
}

}  // namespace
