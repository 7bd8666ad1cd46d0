/*
 * Checks two guards against missing objects: a Handle that turns null once its target is
 * destroyed, and a macro that returns early on an unwired pointer. The second test swaps the log
 * sink to collect warnings.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wired.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Tally : public Component {
 public:
  int count = 0;
};

class LooseHandles : public testing_support::TestWorld {};

TEST_F(LooseHandles, ADestroyedTargetReadsNullAndStopsADebugBuildWhenDereferenced) {
  Handle<Tally> tally(world().CreateObject("tally")->AddComponent<Tally>());
  tally->count = 1;
  world().Destroy(&tally->gameObject());
  // Destruction waits for the end of the frame, so the handle clears only after this step.
  StepFrames(1);
  EXPECT_FALSE(tally);
  EXPECT_EQ(tally.get(), nullptr);
  EXPECT_DEBUG_DEATH(tally->count++, "dereferenced a dead or empty handle in .*Tally");
  EXPECT_DEBUG_DEATH((*Handle<Tally>()).count++, "dead or empty handle");
}

// Where wiring may be missing, the guard returns the given value and says so once per place.
int CountOf(const Tally* tally) {
  RETURN_IF_UNWIRED(tally, -1);
  return tally->count;
}

TEST_F(LooseHandles, TheWiringGuardReturnsAndWarnsOncePerPlace) {
  std::vector<std::string> warnings;
  Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  Tally tally;
  tally.count = 3;
  // Braced initialisers run left to right, and both null calls reach the same macro line, so they
  // share one warning.
  const int counts[] = {CountOf(nullptr), CountOf(&tally), CountOf(nullptr)};
  // Restored before the checks, since the temporary sink refers to the local warnings list.
  Log::SetSink(std::move(previous));
  EXPECT_EQ(counts[0], -1);
  EXPECT_EQ(counts[1], 3);
  EXPECT_EQ(counts[2], -1);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], testing::MatchesRegex("HandleTest.cpp:[0-9]+: tally is not wired; skipped"));
}

}  // namespace
