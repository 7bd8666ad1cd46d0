#pragma once
// The shop day's clock: runs from the opening to the closing hour in game minutes, shows the
// weekday and the time in the top bar, dims the sun and the sky as the day goes, and at the
// closing hour advances the stored weekday and announces the end of the day, once.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Light.h"
#include "engine/ui/Text.h"

namespace game {

class DayNightManager : public engine::Component {
 public:
  static constexpr std::string_view kMorning = "AM";
  static constexpr std::string_view kAfternoon = "PM";
  static constexpr float kStartExposure = 1.2f;
  static constexpr float kExposureFloor = 0.2f;  // the sky at closing time

  std::array<std::string, 7> daysNames{"Monday", "Tuesday", "Wednesday", "Thursday",
                                       "Friday", "Saturday", "Sunday"};
  // Opening hour in the morning and closing hour in the afternoon (9 means 21:00).
  struct Hours {
    int x = 9, y = 9;
  } dayDuration;
  float dayTimerSpeed = 2;  // game minutes per second of game time
  engine::Handle<engine::Light> lightSource;
  // The top bar's labels, taken at start unless the scene gave others.
  engine::Handle<engine::Text> dayText, dayTimerText, amPmText;
  float timer = 0;  // game minutes since midnight
  float timerTarget = 0;
  float startTimerValue = 0;
  bool isTimerActive = false;

  void Start() override;
  void Update() override;

  // true: the clock back to the opening time and running; false: stopped.
  void UpdateSystem(bool start);
  void DisplayTime(float timeToDisplay);
  // The clock one frame short of closing: the next frame ends the day as the clock would
  // (scripts and the autoplayer use it to end a day without playing it out).
  void RunToClosing();

  // "09:05", "12:59", "01:00": the 12-hour time of a clock value in game minutes.
  static std::string FormatTime(float minutes);
  static std::string_view HalfDay(float minutes) { return minutes >= 720 ? kAfternoon : kMorning; }

 private:
  std::string_view shownHalfDay_;  // the label follows the language once set; set again only on a change
  void TakeTopBarLabels();
  void TimerComplete();
  void ShowLight();
};

}  // namespace game
