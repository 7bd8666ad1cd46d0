#pragma once
// Sends the game's named events to the analytics service, each with the game time, the day and
// the store level, and only while the player has agreed to it. The service is asked once per
// run whether it can take events; until it answers yes nothing is sent.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/Analytics.h"

namespace game {

class AnalyticsLogger : public engine::Component {
 public:
  static inline engine::Handle<AnalyticsLogger> ins;
  // The service's answer, kept for the run: scenes come and go, the service stays.
  static inline bool isAnalyticsReady = false;

  std::shared_ptr<engine::AnalyticsService> service;
  std::string startEvent = "mainMenu";  // sent when the logger starts; empty for none

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void EventCallBack(std::string_view name);

  // Forgets the service's answer (a new run, or a test).
  static void Reset() { isAnalyticsReady = false; }

 private:
  void ConsentChanged();
  void OnDayEnd();
  void CheckService();
  bool checking_ = false;
};

}  // namespace game
