/*
 * Starts coroutines on a component and steps the world frame by frame to see when they resume,
 * what stops them and how many fixed steps a frame runs. The routines of Owner append to its
 * stamps at each resume, so the tests read progress from the size and contents of that vector.
 */
#include <vector>

#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Owner : public Component {
 public:
  std::vector<float> stamps;  // game time at each resume
  Routine Wait(float seconds, int times) {
    for (int i = 0; i < times; ++i) {
      co_await WaitForSeconds{seconds};
      stamps.push_back(Time::time());
    }
  }
  // Stamps the frame number before waiting, so the first stamp is written by StartCoroutine
  // itself.
  Routine Frames(int times) {
    for (int i = 0; i < times; ++i) {
      stamps.push_back(static_cast<float>(Time::frameCount()));
      co_await NextFrame{};
    }
  }
};

class Routines : public testing_support::TestWorld {
 protected:
  Owner* owner = world().CreateObject("owner")->AddComponent<Owner>();
};

TEST_F(Routines, WaitForSecondsFollowsTheGameSpeed) {
  for (float speed : {1.0f, 1.5f}) {
    owner->stamps.clear();
    Time::SetTimeScale(speed);
    float start = Time::time();
    owner->StartCoroutine(owner->Wait(1.2f, 1));
    int frames = 0;
    // The frame limit ends the loop if the routine never resumes.
    while (owner->stamps.empty() && frames < 1000) {
      StepFrames(1, 0.02f);
      ++frames;
    }
    // 1.2 s of game time is 60 real frames at speed 1 and 40 at speed 1.5.
    EXPECT_EQ(frames, speed == 1.0f ? 60 : 40) << speed;
    EXPECT_NEAR(owner->stamps[0] - start, 1.2f, 1e-3f);
  }
}

TEST_F(Routines, RunAtOnceUpToTheFirstWaitAndThenOncePerFrame) {
  StepFrames(1);
  owner->StartCoroutine(owner->Frames(3));
  EXPECT_EQ(owner->stamps, (std::vector<float>{1}));
  StepFrames(3);
  // Frames 2 and 3 add a stamp each; the third step only lets the loop finish.
  EXPECT_EQ(owner->stamps, (std::vector<float>{1, 2, 3}));
}

TEST_F(Routines, StopOneStopAllAndStopWithTheOwner) {
  RoutineId first = owner->StartCoroutine(owner->Wait(0.1f, 100));
  owner->StartCoroutine(owner->Wait(0.1f, 100));
  StepSeconds(0.35f, 0.02f);
  // Each routine wakes at 0.1, 0.2 and 0.3 s, which makes six stamps for the two. The one left
  // after the stop adds those at 0.4 and 0.5 s.
  EXPECT_EQ(owner->stamps.size(), 6u);
  owner->StopCoroutine(first);
  StepSeconds(0.2f, 0.02f);
  EXPECT_EQ(owner->stamps.size(), 8u);
  owner->gameObject().SetActive(false);
  owner->gameObject().SetActive(true);
  StepSeconds(0.5f, 0.02f);
  EXPECT_EQ(owner->stamps.size(), 8u) << "disabling the owner ends its routines";

  owner->StartCoroutine(owner->Wait(0.1f, 100));
  owner->StopAllCoroutines();
  StepSeconds(0.5f, 0.02f);
  EXPECT_EQ(owner->stamps.size(), 8u);
}

TEST_F(Routines, WaitUntilAndInvoke) {
  bool flag = false;
  int calls = 0;
  // The coroutine reaches its captures through this lambda object, so the lambda must outlive the
  // routine.
  auto waiter = [&]() -> Routine {
    co_await WaitUntil{[&] { return flag; }};
    ++calls;
  };
  owner->StartCoroutine(waiter());
  owner->Invoke(0.2f, [&] { flag = true; });
  StepSeconds(0.1f, 0.02f);
  EXPECT_EQ(calls, 0);
  StepSeconds(0.2f, 0.02f);
  EXPECT_EQ(calls, 1);
}

TEST_F(Routines, DestroyingTheOwnerInsideItsRoutineIsSafe) {
  // The owner comes in as a parameter, which the coroutine keeps in its own frame.
  auto selfDestroy = [](Owner* o) -> Routine {
    co_await NextFrame{};
    World::Current().Destroy(&o->gameObject());
    o->gameObject().SetActive(false);  // stops this very routine while it runs
    co_await NextFrame{};
    // Must not be reached: by then the owner is gone.
    o->stamps.push_back(-1);
  };
  Handle<Owner> handle(owner);
  owner->StartCoroutine(selfDestroy(owner));
  StepFrames(3);
  EXPECT_FALSE(handle);
}

TEST_F(Routines, FixedStepsComeFromAnAccumulatorWithACap) {
  struct Physics : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto* p = world().CreateObject("p")->AddComponent<Physics>();
  StepFrames(1);  // starts
  p->steps = 0;
  StepFrames(60, 1.0f / 60);
  // 60 frames of 1/60 s make one second, or 50 fixed steps of 0.02 s. The tolerance of one covers
  // the remainder held in the accumulator.
  EXPECT_NEAR(p->steps, 50, 1);
  p->steps = 0;
  Time::SetTimeScale(1.5f);
  StepFrames(60, 1.0f / 60);
  EXPECT_NEAR(p->steps, 75, 1);
  p->steps = 0;
  // At speed 1.5 this frame is worth 0.45 s, about 22 steps without the cap.
  StepFrames(1, 0.3f);  // a stall catches up at most a few steps
  EXPECT_EQ(p->steps, FrameClock::kMaxFixedStepsPerFrame);
}

}  // namespace
