#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Tween.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Ease;
using engine::Tweens;
using engine::Vec3;
using testing_support::UiFixture;

TEST(Easing, CurvesRunFromZeroToOne) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InBack, Ease::OutBack}) {
    EXPECT_NEAR(engine::EaseValue(e, 0), 0, 1e-6f);
    EXPECT_NEAR(engine::EaseValue(e, 1), 1, 1e-6f);
  }
  EXPECT_FLOAT_EQ(engine::EaseValue(Ease::Linear, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(engine::EaseValue(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(engine::EaseValue(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.7f), 1.05f);  // overshoots, then settles
  EXPECT_LT(engine::EaseValue(Ease::InBack, 0.3f), -0.05f);  // pulls back first
}

TEST_F(UiFixture, TweenCompletesAndCallsBackInGameTime) {
  world().SetTimeScale(1.5f);
  engine::GameObject* row = engine::NewUiObject("Row", nullptr);
  int completions = 0;
  float largest = 0;
  Tweens::Scale(row->transform(), {1.2f, 1.2f, 1.2f}, 0.35f).SetEase(Ease::OutBack).OnComplete([&] {
    ++completions;
  });
  // 0.35 s of game time at 1.5 times speed is 14 frames of 1/60 s.
  for (int frame = 0; frame < 13; ++frame) {
    StepFrames(1);
    largest = std::max(largest, row->transform().localScale().x);
  }
  EXPECT_EQ(completions, 0);
  EXPECT_GT(largest, 1.2f);  // the back-out curve went past the end
  StepFrames(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(row->transform().localScale(), (Vec3{1.2f, 1.2f, 1.2f}));
  StepFrames(30);
  EXPECT_EQ(completions, 1);
}

TEST_F(UiFixture, DelaysAndRealTimeTweens) {
  world().SetTimeScale(2);
  engine::RectTransform& panel = engine::RectOf(*engine::NewUiObject("Panel", nullptr));
  panel.anchoredPosition = {5, -4};
  // Half a second of real time, starting after a quarter of a second: 15 frames, then 30.
  Tweens::AnchorPosY(panel, 698, 0.5f).SetDelay(0.25f).SetRealTime().SetEase(Ease::Linear);
  StepFrames(15);
  EXPECT_FLOAT_EQ(panel.anchoredPosition.y, -4);
  StepFrames(15);
  EXPECT_NEAR(panel.anchoredPosition.y, -4 + (698 + 4) * 0.5f, 0.5f);
  EXPECT_FLOAT_EQ(panel.anchoredPosition.x, 5);
  StepFrames(16);
  EXPECT_FLOAT_EQ(panel.anchoredPosition.y, 698);

  // A delayed call waits in game time.
  int calls = 0;
  Tweens::DelayedCall(panel.gameObject(), 1, [&] { ++calls; });
  StepFrames(29);
  EXPECT_EQ(calls, 0);
  StepFrames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(UiFixture, KilledOrOrphanedTweensStop) {
  engine::GameObject* a = engine::NewUiObject("A", nullptr);
  engine::GameObject* b = engine::NewUiObject("B", nullptr);
  int aDone = 0, bDone = 0, valueDone = 0;
  float value = 0;
  Tweens::Scale(a->transform(), {2, 2, 2}, 1).OnComplete([&] { ++aDone; });
  engine::Tween bTween = Tweens::Scale(b->transform(), {3, 3, 3}, 1).OnComplete([&] { ++bDone; });
  Tweens::Value(*b, 0, 10, 1, [&](float v) { value = v; }).OnComplete([&] { ++valueDone; });
  StepFrames(10);

  // Killed with completion: jumps to the end and calls back; without: stays where it was.
  EXPECT_EQ(Tweens::Kill(*b, false), 2);
  EXPECT_FALSE(bTween.active());
  EXPECT_GT(value, 0);
  EXPECT_LT(value, 10);
  const float bScale = b->transform().localScale().x;
  engine::Tween again = Tweens::Scale(b->transform(), {4, 4, 4}, 1);
  again.Kill(true);
  EXPECT_EQ(b->transform().localScale().x, 4);

  // Destroying the object ends its tweens without their completion call.
  engine::Destroy(a);
  StepFrames(120);
  EXPECT_EQ(aDone, 0);
  EXPECT_EQ(bDone, 0);
  EXPECT_EQ(valueDone, 0);
  EXPECT_GT(bScale, 1);
  EXPECT_EQ(world().System<engine::TweenSystem>().running(), 0);
}

// Systems come into being on first use, which may be inside another system's step: a click is
// handled while the UI system runs, and its handler may start the World's first tween.
TEST_F(UiFixture, FirstTweenStartedByAClickRuns) {
  engine::Transform& root = MakeCanvas("Canvas")->transform();
  engine::RectTransform* panel = MakeImage("Panel", root, {0.5f, 0.5f}, {10, 10});
  engine::Button* open = MakeButton("Open", root, {0.5f, 0.5f}, {200, 200}, nullptr);
  world().System<engine::AudioSystem>();  // a system that steps after the UI's
  open->onClick.AddListener([panel] { Tweens::Scale(panel->transform(), {2, 2, 2}, 0.1f); });
  driver.Tap("Canvas/Open");
  StepFrames(10);
  EXPECT_EQ(panel->transform().localScale(), (Vec3{2, 2, 2}));
}

}  // namespace
