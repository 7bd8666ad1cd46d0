// The bot and the till: its hands must be free to step behind it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shop-sim/Autoplayer.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "engine/core/World.h"
#include "game/checkout/CheckoutItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/StackHandler.h"
#include "game/stock/ClothBox.h"
#include "game/stock/Storage.h"
#include "tests/support/GameplaySession.h"

namespace {

// A stack that no rack has room for (the shop has no stand left) is put down, not carried to the
// till for good: with it in hand the till is refused, and a queue would wait all day.
TEST(AutoplayTill, AStackNoRackHasRoomForIsPutDownToStepBehindTheTill) {
  testing_support::GameplaySession run;
  ASSERT_TRUE(run.Start(7));  // the first box comes
  const sim::SimOptions& options = run.options;
  engine::World& world = run.world();
  engine::UiDriver& driver = *run.driver;
  sim::ScriptPlayer player(world, driver, options.frameStep);
  sim::Autoplayer bot(world, driver, player, options.frameStep);
  auto* box = world.FindObjectOfType<game::ClothBox>();
  ASSERT_TRUE(box);
  ASSERT_TRUE(bot.Unpack(*box)) << bot.stats().lastFailure;
  auto* hands = world.FindObjectOfType<game::Pl_InteractionsManager>();
  ASSERT_GT(hands->stack->GetCurrentStackCount(), 0);
  for (game::Storage* stand : world.FindObjectsOfType<game::Storage>()) world.Destroy(&stand->gameObject());
  driver.Step();

  EXPECT_TRUE(bot.StepBehindTheTill()) << bot.stats().lastFailure;
  EXPECT_TRUE(hands->stack->IsStackEmpty());
  EXPECT_TRUE(world.FindObjectOfType<game::CheckoutItem>()->playerOnCounter);
  EXPECT_EQ(bot.stats().failedActions, 0) << bot.stats().lastFailure;
}

}  // namespace
