// The player is told once, on the message strip, while saves keep failing.
#include <gtest/gtest.h>

#include "game/saving/SaveFailureNotice.h"
#include "tests/game/stock/MessageLog.h"
#include "tests/support/FailingPrefsStore.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::FailingPrefsStore;

// Replaces the global preferences store with one that can be made to fail, and records the
// messages that the notice sends.
class SaveFailureNoticeTest : public testing_support::TestWorld {
 protected:
  SaveFailureNoticeTest() {
    auto owned = std::make_unique<FailingPrefsStore>();
    // The raw pointer is taken before ownership moves into SetPrefs; it stays usable while that
    // store is installed.
    store = owned.get();
    previous_ = engine::SetPrefs(std::move(owned));
    world().CreateObject("SaveFailureNotice")->AddComponent<game::SaveFailureNotice>();
    log = world().CreateObject("Messages")->AddComponent<stock_fixtures::MessageLog>();
  }
  // Puts the earlier store back before the base class takes the world down, and drops the failing
  // one.
  ~SaveFailureNoticeTest() override { engine::SetPrefs(std::move(previous_)); }

  FailingPrefsStore* store;
  stock_fixtures::MessageLog* log;

 private:
  std::unique_ptr<engine::PrefsStore> previous_;
};

TEST_F(SaveFailureNoticeTest, TellsOnceWhereAndWhyAndAgainAfterSavingRecovered) {
  // The store fails from the start, so a notice repeated per frame would give far more than one
  // message.
  StepFrames(120);
  ASSERT_EQ(log->messages.size(), 1u);
  EXPECT_EQ(log->last(),
            "Progress cannot be saved in /home/player/.local/share/shopkeeper: database or disk is full");

  store->failing = false;
  StepFrames(10);
  EXPECT_EQ(log->messages.size(), 1u) << "saving again is not news";
  store->failing = true;
  // A failure after a recovery counts as a new one, hence 1 + 1 messages.
  StepFrames(10);
  EXPECT_EQ(log->messages.size(), 2u);
}

TEST_F(SaveFailureNoticeTest, SaysNothingWhileSavesSucceed) {
  store->failing = false;
  StepFrames(60);
  EXPECT_TRUE(log->messages.empty());
}

}  // namespace
