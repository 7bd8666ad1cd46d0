/*
 * Lets an event out only when the service has answered yes and the player's consent is 1. Start
 * and a consent change both lead to CheckService, which asks the service and posts its answer to
 * the main loop; a status of 0 sets the shared isAnalyticsReady that EventCallBack reads. Events
 * that come before that are dropped, not queued.
 */
#include "game/services/AnalyticsLogger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/DB.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/ServicesEvents.h"

namespace game {

namespace E = EventsManager;

void AnalyticsLogger::OnEnable() {
  E::OnConsentChanged.Add(this, &AnalyticsLogger::ConsentChanged);
  E::OnDayEnd.Add(this, &AnalyticsLogger::OnDayEnd);
}

void AnalyticsLogger::OnDisable() {
  E::OnConsentChanged.Remove(this, &AnalyticsLogger::ConsentChanged);
  E::OnDayEnd.Remove(this, &AnalyticsLogger::OnDayEnd);
}

void AnalyticsLogger::Start() {
  if (ins && ins.get() != this) {
    SetEnabled(false);
    engine::Destroy(&gameObject());
    return;
  }
  ins = this;
  CheckService();
  // Sent only if the service had already said yes: its answer to this start comes later.
  if (!startEvent.empty()) EventCallBack(startEvent);
}

// Nothing is asked of the service before the player agrees.
void AnalyticsLogger::CheckService() {
  // checking_ keeps a second consent change from asking again while an answer is still awaited.
  if (isAnalyticsReady || checking_ || !service || DB::UserConsent() != 1) return;
  checking_ = true;
  engine::Handle<AnalyticsLogger> self(this);
  service->CheckDependencies([self](int status) {
    // The logger may be gone when the answer arrives, so the handle guards checking_. The ready
    // flag is static and is set either way, which lets the next scene's logger send without asking
    // again.
    engine::MainLoop::Post([self, status] {
      if (self) self->checking_ = false;
      if (status != 0) {
        engine::Log::Error("Analytics could not start (status {}); no events are sent this run", status);
        return;
      }
      isAnalyticsReady = true;
      engine::Log::Info("Analytics is ready");
    });
  });
}

void AnalyticsLogger::ConsentChanged() { CheckService(); }

void AnalyticsLogger::OnDayEnd() { EventCallBack("dayEnd"); }

void AnalyticsLogger::EventCallBack(std::string_view name) {
  // Consent is read anew for each event: withdrawing it stops the sending at once, although
  // isAnalyticsReady stays true.
  if (!isAnalyticsReady || !service || DB::UserConsent() != 1) return;
  service->LogEvent(name, {{"time", static_cast<double>(engine::Time::time())},
                           {"day", static_cast<long long>(DB::Day())},
                           {"storeLevel", static_cast<long long>(DB::StoreLevel())}});
  engine::Log::Debug("Analytics event {}", name);
}

}  // namespace game
