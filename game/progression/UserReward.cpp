// The reward dispatch: what a watched advert earns reaches the part of the shop that gives it.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/Enums.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/progression/BankUI.h"
#include "game/progression/RewardPanel.h"
#include "game/progression/TopBarCanvas.h"
#include "game/purchasing/Delivery.h"
#include "game/purchasing/ShopCanvas.h"

namespace game {

bool UserReward::CanRewardNow() { return static_cast<bool>(RewardPanel::ins); }

void UserReward::RewardTheUser() {
  if (RewardPanel::ins) RewardPanel::ins->ShowConfirmReward();
  if (ShopCanvas* shop = ShopCanvas::Of(EventsManager::DoFireGetGameplayManager()))
    shop->gameObject().SetActive(false);

  switch (rewardType) {
    case RewardType::Cash:
    case RewardType::Energy: {
      BankUI* bank = BankUI::ForReward(rewardType);
      if (!bank) {
        engine::Log::Warning("Advert reward {}: no bank panel to give it", ToString(rewardType));
        return;
      }
      if (rewardType == RewardType::Cash)
        bank->GiveCashReward();
      else
        bank->GiveEnergyReward();
      return;
    }
    case RewardType::timeComplete:
      // No delivery on its way: nothing to finish, as the confirmation already said.
      if (Delivery::instance) Delivery::instance->GiveReward();
      return;
    case RewardType::x2:
      if (TopBarCanvas::instance)
        TopBarCanvas::instance->GiveReward2xSpeed();
      else
        engine::Log::Warning("Advert reward speed: no top bar to raise the speed");
      return;
  }
  engine::Log::Warning("Advert reward of unknown type {}", static_cast<int>(rewardType));
}

}  // namespace game
