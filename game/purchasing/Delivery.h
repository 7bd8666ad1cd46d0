#pragma once
// One delivery card: a cart line on its way. Cards wait hidden in the delivery manager's queue;
// only the head shows and counts down. At zero, or when sped up with energy or a watched advert,
// every unit is spawned (a box each, onto the truck) and the card leaves the queue.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/core/ClotheDataType.h"

namespace game {

class Delivery : public engine::Component {
 public:
  // The very first card of a game is short and cheap to speed up; the others draw their time
  // and cost.
  static constexpr float kFirstTimer = 5;
  static constexpr int kFirstEnergy = 1;
  static constexpr int kMinTimer = 15, kMaxTimerExclusive = 75;  // whole seconds
  static constexpr int kMinEnergy = 1, kMaxEnergyExclusive = 6;
  static constexpr float kRewardDelay = 0.3f;  // from the advert's reward to the boxes

  // The card that started counting most recently: always the head of the queue.
  static inline engine::Handle<Delivery> instance;

  ClotheDataType productType = ClotheDataType::None;
  int count = 0;
  float timer = 0;  // seconds left
  int reqEnergy = 0;
  bool isTimerActive = false;

  engine::Handle<engine::Text> nameText, timerText, energyText;
  engine::Handle<engine::Button> speedUpEnergyBtn, speedUpAdBtn;
  // The card's strip: under the store level, or while the shop screen is open in the free middle
  // of the screen's header, smaller, so it neither hides under the screen nor covers its buttons.
  engine::Handle<engine::RectTransform> strip;
  engine::Vec2 stripPosition, stripPositionOverShop;
  float stripScaleOverShop = 1;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Fixes what the card delivers and draws its timer; the card stays hidden.
  void SetData(ClotheDataType type, int units);
  // Shows the card and starts its countdown, unless it already runs.
  void StartTimer();
  // Pays reqEnergy and completes at once; refused with a warning when the balance is short.
  void SpeedUpWithEnergy();
  // Asks for the advert that finishes the delivery on its way (whichever card then leads).
  void SpeedUpWithAdvert();
  // The advert's reward: completes the card a moment later, unless it has completed by then.
  void GiveReward();

  // "{0:00}:{1:00}": whole minutes and whole seconds of what is left.
  static std::string FormatTimer(float seconds);

 private:
  void SetTimer();
  void ShowTimer();
  void PlaceStrip(bool overShopScreen);
  void DeliveryComplete();
  void TimerComplete();

  engine::ListenerId energyListener_ = 0, advertListener_ = 0;
};

}  // namespace game
