#pragma once
// The always-visible strip of the gameplay screen: cash, energy and the store level with its
// progress bar. On the very first run it grants the starting state; at a level-up its bar runs
// up to full, empties, and the level-up popup shows. It also switches the game speed: a watched
// advert raises it, the normal-speed button brings it back. Its settings button opens the settings.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace game {

class TopBarCanvas : public engine::Component {
 public:
  static constexpr int kLowEnergy = 30;  // at or below it the energy shows red
  static constexpr engine::Color kEnergyColor = engine::Color::White();
  static constexpr engine::Color kLowEnergyColor = engine::Color::Hex(0xFF5252);
  // The starting state of a new game.
  static constexpr int kStartLevel = 1;
  static constexpr int kStartLicense = 0;
  static constexpr float kStartCash = 50;
  static constexpr int kStartEnergy = 100;
  // The test grant of FreeCurrency().
  static constexpr int kFreeLevel = 35;
  static constexpr float kFreeCash = 50000;
  static constexpr int kFreeEnergy = 500;
  static constexpr float kNormalSpeed = 1;
  static constexpr float kRaisedSpeed = 1.5f;  // the double-speed reward

  static inline engine::Handle<TopBarCanvas> instance;  // the top bar of the current scene

  engine::Handle<engine::Text> storeLevelText, energyText, cashText;
  engine::Handle<engine::Text> dayText, dayTimerText, amPmText;  // filled by the day clock
  engine::Handle<engine::Image> storeLevelFill;                  // fill 0 to 1: the store-level bar
  // The cart opens the shop screen on the store, cash and energy on the bank.
  engine::Handle<engine::Button> cartButton, cashButton, energyButton;
  // The offer of raised speed and the way back; either may be absent.
  engine::Handle<engine::Button> speed2xBtn, speedNormalBtn;
  engine::Handle<engine::Button> settingsBtn;  // opens the settings canvas
  engine::Handle<engine::Button> leaderBoardButton;
  const engine::Template* LeaderBoardObj = nullptr;  // the leaderboard panel
  engine::Handle<engine::GameObject> ActiveLeaderBoardObj;
  engine::RoutineId Cor_StoreLevelBar = 0;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void UpdateCashText();                             // on OnUpdateCash
  void UpdateEnergy();                               // on OnUpdateEnergy
  void UpdateStoreLevel();                           // on OnUpdateStoreLevel
  void UpdateStoreLevelBar(float start, float end);  // on OnUpdateStoreLevelBar
  // On OnTutorialStepUpdate: the speed offer shows once the tutorial is over (step above 16),
  // and not while the speed is raised, when the normal-speed button shows in its place.
  void DoubleSpeedBtnActiveStatus();

  static std::string FormatToTwoDecimalPlaces(float value);  // "{0:F2}"
  static bool IsSpeedRaised();

  // Sets the game speed and swaps the speed buttons to match; `doubled` changes nothing.
  void DoubleSpeed(float value, bool doubled);
  // The reward of a watched double-speed advert.
  void GiveReward2xSpeed();
  // Asks for the double-speed advert.
  void RewardVideoCall();
  // A test grant of a well-advanced shop (the kFree values); no control offers it.
  void FreeCurrency();
  // Shows the settings canvas, with a click.
  void OpenSettings();
  // Shows a leaderboard made afresh (none while one is open).
  void LeaderBoardCallBack();

 private:
  void GiveFirstRunGrant();
  void RefreshAll();
  void WireButtons(bool on);
  void SetFill(float amount);
  engine::Routine AnimateStoreLevelBar(float start, float end);
  void ShowLevelUpPopup();

  bool levelUpPending_ = false;  // a level-up reached by the bar, shown once its animation ends
  void OpenShop(int panel);

  engine::ListenerId speed2xListener_ = 0, speedNormalListener_ = 0, settingsListener_ = 0, leaderboardListener_ = 0;
  engine::ListenerId cartListener_ = 0, cashListener_ = 0, energyListener_ = 0;
};

}  // namespace game
