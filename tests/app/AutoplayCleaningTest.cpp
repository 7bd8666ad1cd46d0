#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shop-sim/Autoplayer.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "app/shop-sim/SimSession.h"
#include "app/shop-sim/Stagings.h"
#include "content/scenes/Scenes.h"
#include "engine/ui/UiDriver.h"
#include "game/core/DB.h"
#include "game/core/GameplayCanvasManager.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/progression/DayNightManager.h"
#include "game/premises/Dirt.h"

namespace {

// A new game's shop with the day's five patches of dirt on its floor, and the bot to clean them.
class AutoplayCleaning : public ::testing::Test {
 protected:
  void SetUp() override {
    options.check = true;
    std::string error;
    ASSERT_TRUE(session.Open(options, error)) << error;
    world().LoadScene(content::kGameplayScene);
    driver = std::make_unique<engine::UiDriver>(world(), options.frameStep);
    driver->Step(3);
    ASSERT_TRUE(sim::StageDirtyFloor(error)) << error;
    ASSERT_EQ(world().FindObjectsOfType<game::Dirt>().size(), 5u);
    player = std::make_unique<sim::ScriptPlayer>(world(), *driver, options.frameStep);
    bot = std::make_unique<sim::Autoplayer>(world(), *driver, *player, options.frameStep);
  }
  engine::World& world() { return session.world(); }

  sim::SimOptions options;
  sim::SimSession session;
  std::unique_ptr<engine::UiDriver> driver;
  std::unique_ptr<sim::ScriptPlayer> player;
  std::unique_ptr<sim::Autoplayer> bot;
};

// The bot cleans the day's five patches with its one mop, which the fifth wears out.
TEST_F(AutoplayCleaning, TheBotCleansEveryPatchOfTheDay) {
  bot->Play(150);
  EXPECT_EQ(bot->cleaning().patchesCleaned, 5);
  EXPECT_TRUE(world().FindObjectsOfType<game::Dirt>().empty());
  EXPECT_EQ(game::DB::MopUsedCount(), 5);
  EXPECT_EQ(bot->stats().failedActions, 0) << bot->stats().lastFailure;
}

// The till takes no player with a tool in hand: with the mop in hand after closing time (a sweep
// cut short left it there, and the queue waited) the bot puts it back to step behind the till.
TEST_F(AutoplayCleaning, AfterClosingTheBotPutsTheMopBackToStepBehindTheTill) {
  sim::AutoplayCleaning cleaning(world(), *driver, *player, options.frameStep);
  std::string error;
  ASSERT_TRUE(cleaning.FetchTheMop(error)) << error;
  auto* clock = world().FindObjectOfType<game::DayNightManager>();
  ASSERT_TRUE(clock);
  clock->RunToClosing();
  driver->Step(2);
  ASSERT_FALSE(clock->isTimerActive);
  bot->Play(1);  // the bot takes up the closed day (nobody is inside: it ends at once)
  auto* canvas = world().FindObjectOfType<game::GameplayCanvasManager>();
  ASSERT_TRUE(canvas && canvas->okBtn);
  ASSERT_TRUE(driver->Tap(sim::ObjectPath(*canvas->okBtn))) << "the day-end panel put away, as for a queue";
  auto* hands = world().FindObjectOfType<game::Pl_InteractionsManager>();
  ASSERT_TRUE(hands && hands->GetStoreItem());
  EXPECT_TRUE(bot->StepBehindTheTill()) << bot->stats().lastFailure;
  EXPECT_FALSE(hands->GetStoreItem()) << "the mop went home";
  EXPECT_EQ(bot->stats().failedActions, 0) << bot->stats().lastFailure;
}

}  // namespace
