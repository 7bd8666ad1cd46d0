#pragma once
// A bank panel of the shop canvas: its button asks for a rewarded advert that earns a fixed
// amount of cash or energy. The reward is given later by the panel of its kind, which by then
// may be hidden with the closed store, or belong to the next day's scene.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "game/core/Enums.h"

namespace game {

class BankUI : public engine::Component {
 public:
  static inline engine::Handle<BankUI> instance;  // the panel enabled most recently

  engine::Handle<engine::Button> watchAdBtn;
  int reward = 0;  // cash or energy per watched advert
  RewardType rewardType = RewardType::Energy;

  // The advert reward a panel of this kind asks for; none for a kind the bank does not know.
  static std::optional<UserReward::RewardType> AdvertReward(RewardType type);
  // The panel that gives an advert's cash or energy: the one enabled most recently when it is
  // of that kind, otherwise the scene's shop screen's panel of that kind (hidden panels too).
  static BankUI* ForReward(UserReward::RewardType advert);

  void OnEnable() override;
  void OnDisable() override;

  // Asks for the advert of this panel's kind.
  void OnWatchAd();
  void GiveCashReward();
  void GiveEnergyReward();

 private:
  engine::ListenerId listener_ = 0;
};

}  // namespace game
