#pragma once
// The always-visible strip of the gameplay screen: cash, energy and the store level with its
// progress bar. On the very first run it grants the starting state; at a level-up its bar runs
// up to full, empties, and the level-up popup shows.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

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

  static inline engine::Handle<TopBarCanvas> instance;  // the top bar of the current scene

  engine::Handle<engine::Text> storeLevelText, energyText, cashText;
  engine::Handle<engine::Image> storeLevelFill;  // fill 0 to 1: the store-level bar
  engine::RoutineId Cor_StoreLevelBar = 0;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void UpdateCashText();                             // on OnUpdateCash
  void UpdateEnergy();                               // on OnUpdateEnergy
  void UpdateStoreLevel();                           // on OnUpdateStoreLevel
  void UpdateStoreLevelBar(float start, float end);  // on OnUpdateStoreLevelBar

 private:
  void GiveFirstRunGrant();
  void RefreshAll();
  void SetFill(float amount);
  engine::Routine AnimateStoreLevelBar(float start, float end);
  void ShowLevelUpPopup();

  bool levelUpPending_ = false;  // a level-up reached by the bar, shown once its animation ends
};

}  // namespace game
