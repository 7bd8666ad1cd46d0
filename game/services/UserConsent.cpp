/*
 * Keeps the stored consent, the question panel and the settings' switch in step. Accept, Decline
 * and Toggle all go through Store, which writes the answer, redraws both parts and then tells the
 * listeners.
 */
#include "game/services/UserConsent.h"

#include "engine/prefs/PrefsStore.h"
#include "game/core/DB.h"
#include "game/core/LanguageUpdater.h"
#include "game/core/events/ServicesEvents.h"
#include "game/settings/SFX.h"

namespace game {

// Looks for the key and not its value, because a stored 0 is an answer too and must not bring the
// question back.
bool UserConsent::Answered() { return engine::Prefs().HasKey(DB::kUserConsentKey); }

void UserConsent::OnEnable() {
  if (acceptBtn) acceptListener_ = acceptBtn->onClick.AddListener([this] { Accept(); });
  if (declineBtn) declineListener_ = declineBtn->onClick.AddListener([this] { Decline(); });
  if (switchBtn) switchListener_ = switchBtn->onClick.AddListener([this] { Toggle(); });
  Show();
}

void UserConsent::OnDisable() {
  if (acceptBtn) acceptBtn->onClick.RemoveListener(acceptListener_);
  if (declineBtn) declineBtn->onClick.RemoveListener(declineListener_);
  if (switchBtn) switchBtn->onClick.RemoveListener(switchListener_);
  acceptListener_ = declineListener_ = switchListener_ = 0;
}

void UserConsent::Accept() { Store(1); }
void UserConsent::Decline() { Store(0); }
void UserConsent::Toggle() { Store(DB::UserConsent() == 1 ? 0 : 1); }

void UserConsent::Store(int agreed) {
  DB::SetUserConsent(agreed);
  PlaySfx(&SFX::click_clip);
  Show();
  // Fired after the write, since listeners such as AnalyticsLogger read the consent back from DB.
  EventsManager::DoFireOnConsentChanged();
}

void UserConsent::Show() {
  if (consentPanel) consentPanel->SetActive(!Answered());
  if (switchTxt) SetTranslatedText(switchTxt, DB::UserConsent() == 1 ? "On" : "Off");
}

}  // namespace game
