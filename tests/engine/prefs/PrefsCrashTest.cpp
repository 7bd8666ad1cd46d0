// A game killed at any moment: the store reopens as some completed commit, never older than one
// already seen, with every key of that frame agreeing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/engine/prefs/PrefsFixture.h"

namespace {

using engine::SqlitePrefsStore;

constexpr const char* kFrameKeys[] = {"a", "b", "c"};
constexpr int kFlushEvery = 25;

// Frame n sets a, b and c to n and the text to "frame n", sets "even" on even frames and deletes it
// on odd ones; now and then it flushes. Runs in a forked child until killed, and reports on the
// pipe once its first frame is committed.
[[noreturn]] void WriteFramesUntilKilled(const std::filesystem::path& folder, int committedPipe) {
  alarm(30);  // never outlive a parent that went away
  auto store = SqlitePrefsStore::Open(folder);
  if (!store) _exit(2);
  for (int n = store->GetInt("a") + 1;; ++n) {
    for (const char* key : kFrameKeys) store->SetInt(key, n);
    store->SetString("text", "frame " + std::to_string(n));
    if (n % 2 == 0)
      store->SetInt("even", n);
    else
      store->DeleteKey("even");
    store->Commit();
    if (n % kFlushEvery == 0) store->Flush();
    if (committedPipe >= 0) {
      const char committed = 1;
      if (write(committedPipe, &committed, 1) != 1) _exit(3);
      close(committedPipe);
      committedPipe = -1;
    }
  }
}

// The frame the store shows, after checking that all its keys come from that one frame.
int ReopenedFrame(const std::filesystem::path& folder) {
  auto store = SqlitePrefsStore::Open(folder);
  if (!store) {
    ADD_FAILURE() << "the store did not reopen";
    return -1;
  }
  const int n = store->GetInt("a");
  if (n == 0) {  // killed before its first commit
    for (const char* key : {"a", "b", "c", "text", "even"}) EXPECT_FALSE(store->HasKey(key)) << key;
    return n;
  }
  for (const char* key : kFrameKeys) EXPECT_EQ(store->GetInt(key, -1), n) << key;
  EXPECT_EQ(store->GetString("text"), "frame " + std::to_string(n));
  EXPECT_EQ(store->GetInt("even", -1), n % 2 == 0 ? n : -1);
  return n;
}

TEST(PrefsCrash, AKilledWriterLeavesTheLastCompletedCommit) {
  prefs_test::TempFolder folder;
  prefs_test::ErrorLog errors;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayMicroseconds(0, 5000);
  int lastFrame = 0;
  for (int kill = 0; kill < 60; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    // Most kills come after the writer's first commit, so that frame must survive; the others may
    // land anywhere, opening and recovery included.
    const bool afterACommit = kill % 4 != 0;
    int committed[2];
    ASSERT_EQ(pipe(committed), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(committed[0]);
      WriteFramesUntilKilled(folder.path(), committed[1]);
    }
    close(committed[1]);
    char byte = 0;
    const bool reported = !afterACommit || read(committed[0], &byte, 1) == 1;
    if (reported) usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(committed[0]);
    ASSERT_TRUE(reported && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, status " << status;

    const int frame = ReopenedFrame(folder.path());
    EXPECT_GE(frame, lastFrame + (afterACommit ? 1 : 0)) << "a completed commit was lost";
    lastFrame = frame;
    if (HasFailure()) break;
  }
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
  EXPECT_TRUE(prefs_test::EntriesStartingWith(folder.path(), "prefs.db.corrupt-").empty());
}

}  // namespace
