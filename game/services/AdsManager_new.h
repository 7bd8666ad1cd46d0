#pragma once
// The rewarded adverts of the whole run: it initializes the advert service, keeps one loaded
// rewarded video and one rewarded interstitial at most, and shows one when the player asks for a
// reward. The first copy survives scene loads; later copies remove themselves.
//
// Every answer of the service is moved onto the main loop before it touches the game. A reward
// earned while the gameplay scene is not up (a scene change) waits for it and is then given once.
// Only this component's own status messages follow printLogs; the game's log is left alone.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/AdService.h"
#include "game/core/Enums.h"

namespace game {

class AdsManager_new : public engine::Component {
 public:
  // From the service's ready answer to the first video load, in game time.
  static constexpr float kFirstLoadWait = 3, kSecondLoadWait = 5;
  struct Texts;  // the status messages of one advert kind

  static inline engine::Handle<AdsManager_new> ins;

  bool testAds = false;  // use the service's test units
  std::string rewardedID_Video, rewardedID_Inter;
  bool printLogs = false;
  std::shared_ptr<engine::AdService> service;

  std::shared_ptr<engine::RewardedAd> rewardedAd, rewardedInterAd;
  bool wasShowingAd = false;

  // Asks for a rewarded advert by the pattern of every advert button: the loaded video if there
  // is one, otherwise an interstitial followed by a video load for next time. Nothing without an
  // advert manager.
  static void ShowRewarded(UserReward::RewardType type);

  void Start() override;
  void Update() override;

  void ShowRVideo(UserReward::RewardType type);
  void ShowRInter(UserReward::RewardType type);
  void LoadRV();
  void LoadRI();

  // Rewards earned and not yet given, oldest first.
  const std::vector<UserReward::RewardType>& pendingRewards() const { return earned_; }
  // Rewards given in this run, by kind.
  int rewardsGiven(UserReward::RewardType type) const { return given_[static_cast<int>(type)]; }

 private:
  void Say(std::string_view message) const;
  void Initialized();
  engine::Routine LoadFirstVideo();
  void Load(engine::AdFormat format, const Texts& texts);
  void Show(engine::AdFormat format, UserReward::RewardType type, const Texts& texts);
  void Earned(UserReward::RewardType type, engine::AdFormat format, double amount);
  // Calls into the service, catching and logging what it throws; false when it threw.
  template <class F>
  bool Guarded(std::string_view what, F&& call);

  std::vector<UserReward::RewardType> earned_;
  bool loading_[2] = {false, false};
  int given_[UserReward::kRewardTypes] = {};  // a request of the kind awaits its answer
};

}  // namespace game
