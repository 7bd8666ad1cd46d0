/*
 * Moves a clock from opening to closing and derives the time label, the light and the end of the
 * day from it. Start fills in missing labels and calls UpdateSystem, which sets the limits that
 * Update, ShowLight and RunToClosing depend on. Update then advances the timer, and once it stands
 * at the target TimerComplete stores the next weekday and raises OnDayEnd.
 */
#include "game/progression/DayNightManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderScene.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/core/LanguageUpdater.h"
#include "game/progression/TopBarCanvas.h"

namespace game {

namespace {
constexpr int kDaysInWeek = 7;
constexpr float kAfternoonFrom = 780;  // 13:00 and later show as afternoon hours
constexpr float kHalfDay = 720;
}  // namespace

std::string DayNightManager::FormatTime(float minutes) {
  // The subtraction starts at 780, not 720, so that the noon hour stays 12: 779 gives 12:59, while
  // 780 becomes 60 and gives 01:00.
  if (minutes >= kAfternoonFrom) minutes -= kHalfDay;
  const int hours = static_cast<int>(std::floor(minutes / 60));
  const int mins = static_cast<int>(std::floor(std::fmod(minutes, 60.0f)));
  return fmt::format("{:02}:{:02}", hours, mins);
}

void DayNightManager::Start() {
  if (!dayTimerText) TakeTopBarLabels();
  // This changes the field itself: the default 2 becomes 4, and a day of 720 game minutes lasts
  // 180 seconds instead of 360.
  if (DB::FirstDay() == 0) dayTimerSpeed *= 2;
  const int day = DB::Day();
  SetTranslatedText(dayText, day >= 0 && day < kDaysInWeek ? daysNames[day] : daysNames[0]);
  UpdateSystem(true);
}

void DayNightManager::TakeTopBarLabels() {
  GameplayManager* gameplay = EventsManager::DoFireGetGameplayManager();
  GameplayUIManager* ui = gameplay ? gameplay->uiManager.get() : nullptr;
  engine::GameObject* barObject = ui ? ui->topBarCanvas.get() : nullptr;
  TopBarCanvas* bar = barObject ? barObject->GetComponent<TopBarCanvas>() : nullptr;
  if (!bar) {
    engine::Log::Warning("Day clock: no top bar to show the time in");
    return;
  }
  dayText = bar->dayText;
  dayTimerText = bar->dayTimerText;
  amPmText = bar->amPmText;
}

void DayNightManager::UpdateSystem(bool start) {
  if (!start) {
    isTimerActive = false;
    return;
  }
  startTimerValue = timer = static_cast<float>(dayDuration.x * 60);
  timerTarget = static_cast<float>((dayDuration.y + 12) * 60);
  engine::RenderSettings::Current().skyExposure = kStartExposure;
  isTimerActive = true;
  DisplayTime(timer);
}

void DayNightManager::Update() {
  if (!isTimerActive) return;
  // The frame that reaches the target still shows the closing time; the day ends on the next one.
  if (timer >= timerTarget) {
    TimerComplete();
    return;
  }
  // A long frame stops at the closing time rather than showing minutes past it.
  timer = std::min(timer + engine::Time::deltaTime() * dayTimerSpeed, timerTarget);
  DisplayTime(timer);
  ShowLight();
}

void DayNightManager::ShowLight() {
  // With a day from 540 to 1260, a timer of 900 gives 0.5: the light drops to 0.5 and the exposure
  // to 0.7.
  const float gone = std::clamp((timer - startTimerValue) / (timerTarget - startTimerValue), 0.0f, 1.0f);
  if (lightSource) lightSource->intensity = 1 - gone;
  engine::RenderSettings::Current().skyExposure = 1 - gone + kExposureFloor;
}

void DayNightManager::DisplayTime(float timeToDisplay) {
  if (dayTimerText) dayTimerText->SetText(FormatTime(timeToDisplay));
  if (HalfDay(timer) != shownHalfDay_) {
    shownHalfDay_ = HalfDay(timer);
    SetTranslatedText(amPmText, shownHalfDay_);
  }
}

void DayNightManager::RunToClosing() {
  if (!isTimerActive) return;
  timer = timerTarget;
  DisplayTime(timer);
  ShowLight();
}

void DayNightManager::TimerComplete() {
  isTimerActive = false;
  const int day = DB::Day();
  // Day 5 becomes 6, while 6 or a value out of range goes to 0. It is stored before the event so
  // that listeners read the new day.
  DB::SetDay(day >= 0 && day < kDaysInWeek - 1 ? day + 1 : 0);
  EventsManager::DOFireOnDayEnd();
}

}  // namespace game
