#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "app/shop-sim/Autoplayer.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "app/shop-sim/SimSession.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/UiDriver.h"
#include "game/core/DB.h"
#include "game/core/GameplayManager.h"
#include "game/core/events/ProgressionEvents.h"

namespace {

constexpr int kOver = game::GameplayManager::kLastTutorialStep + 1;
constexpr float kMostSeconds = 150;  // of game time; a new game's first day is 180

// Every step the game stored, as it stored them.
struct StepLog {
  std::vector<int> steps;
  StepLog() { game::EventsManager::OnTutorialStepUpdate.Add(this, &StepLog::Heard); }
  ~StepLog() { game::EventsManager::OnTutorialStepUpdate.Remove(this, &StepLog::Heard); }
  void Heard() { steps.push_back(game::DB::TutorialStep()); }
};

class TutorialPlaythrough : public testing::TestWithParam<std::uint32_t> {};

// The bot as a new player who does only what the tutorial shows (its panels, hints, markers,
// hands and the pulsing button) goes through every step, one at a time, to the end: no step
// leaves a player who follows it stuck.
TEST_P(TutorialPlaythrough, TheBotFollowingOnlyTheTutorialFinishesIt) {
  sim::SimOptions options;
  options.tutorial = true;
  options.check = true;
  options.seed = GetParam();
  sim::SimSession session;
  std::string error;
  ASSERT_TRUE(session.Open(options, error)) << error;
  StepLog log;
  engine::World& world = session.world();
  world.LoadScene(content::kGameplayScene);
  engine::UiDriver driver(world, options.frameStep);
  driver.Step(3);
  ASSERT_EQ(game::DB::TutorialStep(), 0);
  sim::ScriptPlayer player(world, driver, options.frameStep);
  sim::Autoplayer bot(world, driver, player, options.frameStep);
  while (game::DB::TutorialStep() < kOver && engine::Time::time() < kMostSeconds) bot.Play(1);

  std::vector<int> everyStep(kOver);
  std::iota(everyStep.begin(), everyStep.end(), 1);
  EXPECT_EQ(log.steps, everyStep);
  EXPECT_EQ(bot.stats().stuckGoal, "");
  EXPECT_EQ(bot.stats().failedActions, 0) << bot.stats().lastFailure;
  EXPECT_GT(session.customers().served, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialPlaythrough, testing::Values(1u, 2u, 3u));

}  // namespace
