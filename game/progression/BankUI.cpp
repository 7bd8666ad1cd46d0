/*
 * Turns a click on a bank panel's button into a request for a rewarded advert, and books the
 * payout in the DB. The two halves are separate: OnWatchAd pays nothing itself, while ForReward
 * looks up a matching panel whose GiveCashReward or GiveEnergyReward can then add that panel's own
 * amount. The advert kind from AdvertReward links the two.
 */
#include "game/progression/BankUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/DB.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/purchasing/ShopCanvas.h"
#include "game/services/AdsManager_new.h"

namespace game {

std::optional<UserReward::RewardType> BankUI::AdvertReward(RewardType type) {
  switch (type) {
    case RewardType::Energy: return UserReward::RewardType::Energy;
    case RewardType::Cash: return UserReward::RewardType::Cash;
  }
  return std::nullopt;
}

BankUI* BankUI::ForReward(UserReward::RewardType advert) {
  // A kind the bank does not know yields an empty optional, which never equals a value, so such a
  // panel cannot match.
  const auto ofKind = [advert](const BankUI* panel) { return panel && AdvertReward(panel->rewardType) == advert; };
  if (ofKind(instance.get())) return instance.get();
  const ShopCanvas* shop = ShopCanvas::Of(EventsManager::DoFireGetGameplayManager());
  if (!shop) return nullptr;
  for (BankUI* panel : shop->gameObject().GetComponentsInChildren<BankUI>(true))
    if (ofKind(panel)) return panel;
  return nullptr;
}

void BankUI::OnEnable() {
  instance = this;
  // The id is kept because OnDisable needs it to take this listener off again.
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
  AdsManager_new::ShowRewarded(*advert);
}

void BankUI::GiveCashReward() { DB::AddCash(static_cast<float>(reward), LedgerCause::Reward); }

void BankUI::GiveEnergyReward() { DB::AddEnergy(reward, LedgerCause::Reward); }

}  // namespace game
