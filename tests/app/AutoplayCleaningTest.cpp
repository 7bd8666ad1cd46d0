#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shop-sim/AutoplayTill.h"
#include "app/shop-sim/Autoplayer.h"
#include "app/shop-sim/DirtTally.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "app/shop-sim/SimSession.h"
#include "app/shop-sim/Stagings.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/UiDriver.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/DB.h"
#include "game/core/GameplayCanvasManager.h"
#include "game/player/ItemTouchInput.h"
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
  const sim::DirtTally tally = sim::TallyDirt(world());
  EXPECT_EQ(tally.patchesAppeared, 5);
  EXPECT_EQ(tally.patchesCleaned, 5);
  EXPECT_EQ(tally.patchesLeft, 0);
}

// Dirt still on the floor at closing time (the mop in hand, as when the day-end panel cut a walk
// to a patch short) is cleaned before the day ends: the bot puts the panel away, sweeps every
// patch, and the day is over once they are gone rather than at the time limit.
TEST_F(AutoplayCleaning, AfterClosingTheBotCleansTheDaysDirtBeforeTheDayEnds) {
  sim::AutoplayCleaning cleaning(world(), *driver, *player, options.frameStep);
  std::string error;
  ASSERT_TRUE(cleaning.FetchTheMop(error)) << error;
  auto* clock = world().FindObjectOfType<game::DayNightManager>();
  ASSERT_TRUE(clock);
  clock->RunToClosing();
  driver->Step(2);
  ASSERT_FALSE(clock->isTimerActive);
  const double start = engine::Time::time();
  bot->Play(300);
  EXPECT_EQ(bot->cleaning().patchesCleaned, 5);
  EXPECT_TRUE(world().FindObjectsOfType<game::Dirt>().empty());
  EXPECT_LT(engine::Time::time() - start, 250) << "the day ended with its last patch";
  EXPECT_EQ(bot->stats().failedActions, 0) << bot->stats().lastFailure;
}

// In the day too: a mop in hand goes home before the bot steps behind the till, and a
// till that does not take the bot is a failed action, never a silent one.
TEST_F(AutoplayCleaning, TheMopGoesHomeBeforeTheTillAndARefusedTillIsAFailure) {
  sim::AutoplayCleaning cleaning(world(), *driver, *player, options.frameStep);
  std::string error;
  ASSERT_TRUE(cleaning.FetchTheMop(error)) << error;
  auto* hands = world().FindObjectOfType<game::Pl_InteractionsManager>();
  EXPECT_TRUE(bot->StepBehindTheTill()) << bot->stats().lastFailure;
  EXPECT_FALSE(hands->GetStoreItem());
  EXPECT_EQ(bot->stats().failedActions, 0) << bot->stats().lastFailure;

  ASSERT_TRUE(sim::LeaveTheTill(world(), *driver, options.frameStep, error)) << error;
  // A counter whose tap target takes the tap and does nothing with it.
  auto* counter = world().FindObjectOfType<game::CheckoutItem>();
  counter->touchInputObject->GetComponent<game::ItemTouchInput>()->SetEnabled(false);
  EXPECT_FALSE(bot->StepBehindTheTill());
  EXPECT_EQ(bot->stats().failedActions, 1);
  EXPECT_FALSE(counter->playerOnCounter);
}

// A patch the bot cannot tap sends the mop home at once, with the reason: a held mop would keep
// the bot from the till, the boxes and the loose items.
TEST_F(AutoplayCleaning, APatchNotReachedSendsTheMopHome) {
  for (game::Dirt* dirt : world().FindObjectsOfType<game::Dirt>())  // out of any view
    dirt->touchInputObject->transform().SetLocalPosition({0, 40, 0});
  sim::AutoplayCleaning cleaning(world(), *driver, *player, options.frameStep);
  std::string error;
  EXPECT_FALSE(cleaning.CleanAPatch(error));
  EXPECT_NE(error, "");
  EXPECT_FALSE(world().FindObjectOfType<game::Pl_InteractionsManager>()->GetStoreItem()) << "the mop went home";
  EXPECT_EQ(cleaning.stats().patchesCleaned, 0);
}

}  // namespace
