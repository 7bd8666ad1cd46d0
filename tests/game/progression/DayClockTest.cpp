/*
 * Checks the clock that turns elapsed seconds into shop hours, first through its static label
 * formatting and then by running whole days frame by frame. The fixture gives the clock a sun and
 * three labels and counts the day-end events it fires. Day number and first-day flag live in DB,
 * so tests set them there before stepping time and read the day back from there afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/Text.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/progression/DayNightManager.h"
#include "tests/support/TestWorld.h"

namespace {

using game::DayNightManager;
using game::DB;

struct TimeCase {
  float minutes;
  const char* time;
  std::string_view halfDay;
};

TEST(DayClockLabels, TwelveHourTimeAndHalfDay) {
  // Fractions of a minute are cut off, not rounded: 12:59.9 reads 12:59. Noon keeps its 12 while
  // 13:00 becomes 01:00, and the half day changes exactly at 720 minutes.
  const TimeCase cases[] = {
      {9 * 60 + 5, "09:05", DayNightManager::kMorning},      {11 * 60 + 59, "11:59", DayNightManager::kMorning},
      {12 * 60, "12:00", DayNightManager::kAfternoon},       {12 * 60 + 59.9f, "12:59", DayNightManager::kAfternoon},
      {13 * 60, "01:00", DayNightManager::kAfternoon},       {20 * 60 + 30, "08:30", DayNightManager::kAfternoon},
      {21 * 60, "09:00", DayNightManager::kAfternoon},
  };
  for (const TimeCase& c : cases) {
    EXPECT_EQ(DayNightManager::FormatTime(c.minutes), c.time) << c.minutes;
    EXPECT_EQ(DayNightManager::HalfDay(c.minutes), c.halfDay) << c.minutes;
  }
}

class DayClock : public testing_support::TestWorld {
 protected:
  // A quarter second is exact in binary, so hundreds of steps add up without drift. At two game
  // minutes a second one step is half a minute.
  static constexpr float kStep = 0.25f;

  DayClock() {
    // Day 6 is the last of the week, so the day's end also has to wrap the number to 0. A
    // first-day flag of 1 selects the normal pace.
    DB::SetDay(6);
    DB::SetFirstDay(1);
    auto* sun = world().CreateObject("Sun")->AddComponent<engine::Light>();
    clock = world().CreateObject("Clock")->AddComponent<DayNightManager>();
    clock->lightSource = sun;
    for (auto* label : {&clock->dayText, &clock->dayTimerText, &clock->amPmText})
      label->Reset(world().CreateObject("Label")->AddComponent<engine::Text>());
    game::EventsManager::OnDayEnd.Add(this, &DayClock::Ended);
  }
  // The fixture subscribes itself to the event, so it must also unsubscribe before it goes, or the
  // event would keep a dangling listener.
  ~DayClock() override { game::EventsManager::OnDayEnd.Remove(this, &DayClock::Ended); }
  void Ended() { ++dayEnds; }
  float Exposure() { return engine::RenderSettings::Current().skyExposure; }

  DayNightManager* clock = nullptr;
  int dayEnds = 0;
};

// Opening at 9 and closing at 9 in the evening: 720 game minutes, 360 s at two minutes a second.
TEST_F(DayClock, RunsFromOpeningToClosingDimmingTheSunAndEndsTheDayOnce) {
  StepFrames(1, kStep);
  EXPECT_EQ(clock->dayText->text(), "Sunday");
  EXPECT_EQ(clock->dayTimerText->text(), "09:00");
  EXPECT_NEAR(clock->lightSource->intensity, 1, 0.01f);
  EXPECT_NEAR(Exposure(), 1.2f, 0.01f);

  // 180 s at two minutes a second add 360 minutes to 9:00. Light and exposure are halfway too: 0.5
  // between 1 and 0, and 0.7 between 1.2 and 0.2.
  StepSeconds(180, kStep);  // half the day: 15:00
  EXPECT_EQ(clock->dayTimerText->text(), "03:00");
  EXPECT_EQ(clock->amPmText->text(), DayNightManager::kAfternoon);
  EXPECT_NEAR(clock->lightSource->intensity, 0.5f, 0.01f);
  EXPECT_NEAR(Exposure(), 0.7f, 0.01f);
  EXPECT_EQ(dayEnds, 0);

  StepSeconds(180, kStep);
  EXPECT_EQ(dayEnds, 1);
  EXPECT_EQ(DB::Day(), 0) << "Sunday is followed by Monday";
  EXPECT_EQ(clock->dayTimerText->text(), "09:00");
  EXPECT_NEAR(clock->lightSource->intensity, 0, 1e-4f);
  EXPECT_NEAR(Exposure(), 0.2f, 1e-4f);

  StepSeconds(30, kStep);
  EXPECT_EQ(dayEnds, 1) << "announced once";
  EXPECT_EQ(clock->dayTimerText->text(), "09:00") << "the clock stands still";
  EXPECT_EQ(DB::Day(), 0);
}

TEST_F(DayClock, TheFirstDayRunsTwiceAsFast) {
  DB::SetFirstDay(0);
  // The same 720 minutes pass at four a second, so the day lasts 180 s. 179 s stop four minutes
  // short, and 180.5 s are past closing.
  StepSeconds(179, kStep);
  EXPECT_EQ(dayEnds, 0);
  StepSeconds(1.5f, kStep);
  EXPECT_EQ(dayEnds, 1);
}

TEST_F(DayClock, RunningToClosingEndsTheDayOnTheNextFrame) {
  StepFrames(1, kStep);
  // Moving the clock to closing fires nothing by itself; the next frame notices the hour and ends
  // the day.
  clock->RunToClosing();
  EXPECT_EQ(dayEnds, 0);
  StepFrames(1, kStep);
  EXPECT_EQ(dayEnds, 1);
  EXPECT_EQ(DB::Day(), 0);
}

}  // namespace
