#pragma once
// The short confirmation that a watched advert paid out: shown half a second after the reward,
// for four seconds of game time. A second reward starts it again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class RewardPanel : public engine::Component {
 public:
  static constexpr float kShowDelay = 0.5f;
  static constexpr float kShowSeconds = 4;

  static inline engine::Handle<RewardPanel> ins;  // the registered panel, if it still exists

  engine::Handle<engine::GameObject> rewardPanel;
  engine::RoutineId cor1 = 0;

  void Awake() override;
  void ShowConfirmReward();

 private:
  engine::Routine Confirm();
};

}  // namespace game
