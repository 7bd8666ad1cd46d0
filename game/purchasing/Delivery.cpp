/*
 * Counts down one delivery and then spawns its units. SetData fills in the product, time and
 * energy price, and StartTimer sets the countdown going. The countdown, the energy button and a
 * watched advert all end in TimerComplete, where the shared isTimerActive flag lets only the first
 * of them reach DeliveryComplete.
 */
#include "game/purchasing/Delivery.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/DB.h"
#include "game/core/TextTables.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/purchasing/Refusal.h"
#include "game/purchasing/ShopCanvas.h"
#include "game/services/AdsManager_new.h"
#include "game/settings/SFX.h"

namespace game {

namespace E = EventsManager;

namespace {
constexpr int kTutorialWaitStep = 15;  // the tutorial waits for the first delivery here
}  // namespace

void Delivery::OnEnable() {
  if (speedUpEnergyBtn)
    energyListener_ = speedUpEnergyBtn->onClick.AddListener([this] { SpeedUpWithEnergy(); });
  if (speedUpAdBtn) advertListener_ = speedUpAdBtn->onClick.AddListener([this] { SpeedUpWithAdvert(); });
  EventsManager::OnShopScreenShown.Add(this, &Delivery::PlaceStrip);
  // The event tells of later changes only, so the present state of the shop screen is applied
  // here.
  PlaceStrip(ShopCanvas::Shown());
}

void Delivery::OnDisable() {
  if (speedUpEnergyBtn) speedUpEnergyBtn->onClick.RemoveListener(energyListener_);
  if (speedUpAdBtn) speedUpAdBtn->onClick.RemoveListener(advertListener_);
  energyListener_ = advertListener_ = 0;
  EventsManager::OnShopScreenShown.Remove(this, &Delivery::PlaceStrip);
}

void Delivery::PlaceStrip(bool overShopScreen) {
  if (!strip) return;
  strip->anchoredPosition = overShopScreen ? stripPositionOverShop : stripPosition;
  const float scale = overShopScreen ? stripScaleOverShop : 1;
  strip->SetScale({scale, scale});
}

void Delivery::SetData(ClotheDataType type, int units) {
  productType = type;
  count = units;
  SetTimer();
  if (nameText) nameText->SetText(fmt::format("{} x{}", ProductName(type), units));
  if (energyText) energyText->SetText(std::to_string(reqEnergy));
  ShowTimer();
}

void Delivery::SetTimer() {
  // The first delivery gets fixed values. The flag is stored as soon as they are set, not on
  // arrival, so the next SetData already draws random ones.
  if (DB::FirstDelivery() == 0) {
    timer = kFirstTimer;
    reqEnergy = kFirstEnergy;
  } else {
    timer = static_cast<float>(engine::Random::Range(kMinTimer, kMaxTimerExclusive));
    reqEnergy = engine::Random::Range(kMinEnergy, kMaxEnergyExclusive);
  }
  DB::SetFirstDelivery(1);
}

void Delivery::StartTimer() {
  if (isTimerActive) return;
  // An advert reward is given through instance, so it goes to the delivery started last.
  instance = this;
  gameObject().SetActive(true);
  isTimerActive = true;
}

std::string Delivery::FormatTimer(float seconds) {
  // The last frame can take the timer below 0, which shows as 00:00. A value of 125.7 shows as
  // 02:05, with the fraction cut off.
  const float t = std::max(0.0f, seconds);
  return fmt::format("{:02}:{:02}", static_cast<int>(std::floor(t / 60)),
                     static_cast<int>(std::fmod(t, 60.0f)));
}

void Delivery::ShowTimer() {
  if (timerText) timerText->SetText(FormatTimer(timer));
}

void Delivery::Update() {
  if (!isTimerActive) return;
  // The frame that brings the timer to 0 or below still returns after showing it, and the delivery
  // completes on the next Update.
  if (timer > 0) {
    timer -= engine::Time::deltaTime();
    ShowTimer();
    return;
  }
  TimerComplete();
}

void Delivery::SpeedUpWithEnergy() {
  if (!isTimerActive) return;  // a tap in the frame it completed by itself
  // Checked before anything is taken, so a refused tap costs no energy and the countdown goes on.
  if (DB::Energy() < reqEnergy) {
    RefusePurchase(TrFormat("Not enough energy: speeding up needs {0}", reqEnergy));
    return;
  }
  DB::AddEnergy(-reqEnergy, LedgerCause::DeliverySpeedUp);
  TimerComplete();
}

void Delivery::SpeedUpWithAdvert() {
  // Nothing is shortened here; the reward comes back later through GiveReward.
  if (isTimerActive) AdsManager_new::ShowRewarded(UserReward::RewardType::timeComplete);
}

void Delivery::GiveReward() {
  if (!isTimerActive) {
    engine::Log::Info("Delivery of {}: already on the truck, the advert finishes nothing", DisplayName(productType));
    return;
  }
  // isTimerActive stays true during this delay, so the countdown runs on and energy can still be
  // spent to finish sooner.
  Invoke(kRewardDelay, [this] { TimerComplete(); });
}

void Delivery::TimerComplete() {
  // It may have completed on its own, or by energy, during the wait.
  if (!isTimerActive) return;
  // Cleared before DeliveryComplete fires its events, so a call to TimerComplete from one of their
  // listeners would return above and not spawn the units twice.
  isTimerActive = false;
  timer = 0;
  DeliveryComplete();
}

void Delivery::DeliveryComplete() {
  // One event for each unit: a count of 3 fires three.
  for (int i = 0; i < count; ++i) E::DOFireOnSpawnItem(productType);
  gameObject().SetActive(false);
  E::DOFireOnDeliveryComplete(this);
  PlaySfx(&SFX::completion_clip);
  // Runs after the spawn events, because step 16 is the one that points the player to a box to
  // unpack.
  if (DB::TutorialStep() == kTutorialWaitStep) DB::SetTutorialStep(kTutorialWaitStep + 1);
}

}  // namespace game
