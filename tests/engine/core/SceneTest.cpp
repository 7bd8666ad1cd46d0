/*
 * Checks that a scene load waits for the end of the frame, then replaces everything but the
 * objects marked to survive, and that an unknown name leaves the world as it was. A separate test
 * covers the limits and the repeatability of the random ranges.
 */
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "tests/support/ExpectLog.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Scenes : public testing_support::TestWorld {};

TEST_F(Scenes, LoadingKeepsOnlySurvivors) {
  int builds = 0;
  SceneManager::Register("TestScene", [&](World& w) {
    ++builds;
    w.CreateObject("fresh");
  });
  GameObject* survivor = world().CreateObject("survivor");
  world().CreateObject("child", &survivor->transform());
  // Only the parent is marked; its child survives with it.
  world().DontDestroyOnLoad(survivor);
  Handle<GameObject> doomed(world().CreateObject("doomed"));

  SceneManager::LoadScene("TestScene");
  EXPECT_EQ(builds, 0) << "loads at the end of the frame";
  StepFrames(1);
  EXPECT_EQ(builds, 1);
  EXPECT_FALSE(doomed);
  EXPECT_EQ(world().Find("survivor"), survivor);
  EXPECT_NE(world().Find("child"), nullptr);
  EXPECT_NE(world().Find("fresh"), nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "TestScene");

  SceneManager::LoadScene("TestScene");
  StepFrames(1);
  // Survivor, child and one "fresh" make three; a leftover from the first load would make four.
  EXPECT_EQ(world().objectCount(), 3u) << "the old copy of the scene is gone";
}

TEST_F(Scenes, UnknownSceneChangesNothing) {
  world().CreateObject("a");
  // Declared before the load, since an undeclared error line fails the test.
  testing_support::ExpectLog expected("Scene \"NoSuchScene\" is not registered");
  SceneManager::LoadScene("NoSuchScene");
  StepFrames(1);
  EXPECT_NE(world().Find("a"), nullptr);
}

TEST(RandomRanges, IntegersExcludeTheTopAndFloatsIncludeBothEnds) {
  Random::Seed(7);
  int seen[3] = {};
  for (int i = 0; i < 3000; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    ++seen[v];
  }
  // An even spread gives about 1000 each, so 800 leaves room for chance.
  for (int count : seen) EXPECT_GT(count, 800);
  // An empty range returns its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  Random::Seed(7);
  int a = Random::Range(0, 1000);
  Random::Seed(7);
  EXPECT_EQ(Random::Range(0, 1000), a) << "a seed replays the sequence";
}

}  // namespace
