#include "game/progression/BankUI.h"

#include "engine/core/Log.h"
#include "game/core/DB.h"

namespace game {

std::optional<UserReward::RewardType> BankUI::AdvertReward(RewardType type) {
  switch (type) {
    case RewardType::Energy: return UserReward::RewardType::Energy;
    case RewardType::Cash: return UserReward::RewardType::Cash;
  }
  return std::nullopt;
}

void BankUI::OnEnable() {
  instance = this;
  if (watchAdBtn) listener_ = watchAdBtn->onClick.AddListener([this] { OnWatchAd(); });
}

void BankUI::OnDisable() {
  if (watchAdBtn) watchAdBtn->onClick.RemoveListener(listener_);
  listener_ = 0;
}

void BankUI::OnWatchAd() {
  const std::optional<UserReward::RewardType> advert = AdvertReward(rewardType);
  if (!advert) {
    engine::Log::Warning("Bank panel {}: reward type {} is not cash or energy", name(),
                         static_cast<int>(rewardType));
    return;
  }
  engine::Log::Debug("Bank panel {}: no advert service for reward type {}", name(),
                     static_cast<int>(*advert));
}

void BankUI::GiveCashReward() { DB::AddCash(static_cast<float>(reward), LedgerCause::Reward); }

void BankUI::GiveEnergyReward() { DB::AddEnergy(reward, LedgerCause::Reward); }

}  // namespace game
