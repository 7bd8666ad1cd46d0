/*
 * Loads rewarded adverts of two kinds, shows them and hands out what the player earned. The
 * service's answers to initializing, loading and rewarding are posted to the main loop, and each
 * then checks a handle before touching the manager. An advert is stored by Load, taken out by
 * Show, and on a reward its type goes through Earned into earned_. Update pays that queue once
 * UserReward allows it, so earning and paying may be frames apart.
 */
#include "game/services/AdsManager_new.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/World.h"
#include "game/services/AnalyticsLogger.h"

namespace game {

using engine::AdFormat;
using Reward = UserReward::RewardType;

// The status messages of one advert kind.
struct AdsManager_new::Texts {
  // The message tables are filled by position, so a new or moved field needs the same change in
  // both of them.
  const char* requesting;
  const char* loadError;
  const char* loadEmpty;
  const char* loaded;
  const char* opening;
  const char* closed;
  const char* impression;
  const char* click;
  const char* showError;
  const char* paid;
  const char* notReady;
};

namespace {
constexpr AdsManager_new::Texts kVideo{
    "Requesting Rewarded ad.",           "Rewarded ad failed to load with error: ",
    "Rewarded ad failed to load.",       "Rewarded ad loaded.",
    "Rewarded ad opening.",              "Rewarded ad closed.",
    "Rewarded ad recorded an impression.", "Rewarded ad recorded a click.",
    "Rewarded ad failed to show with error: ", "Rewarded ad received a paid event.",
    "Rewarded ad is not ready yet."};
constexpr AdsManager_new::Texts kInter{
    "Requesting Rewarded Interstitial ad.",
    "Rewarded interstitial ad failed to load with error: ",
    "Rewarded interstitial ad failed to load.",
    "Rewarded interstitial ad loaded.",
    "Rewarded interstitial ad opening.",
    "Rewarded interstitial ad closed.",
    "Rewarded interstitial ad recorded an impression.",
    "Rewarded interstitial ad recorded a click.",
    "Rewarded interstitial ad failed to show with error: ",
    "Rewarded interstitial ad received a paid event.",
    "Rewarded interstitial ad is not ready yet."};
constexpr const char* kPaidFormat = "{0} (currency: {1}, value: {2}";
}  // namespace

// A held video is preferred. Without one the interstitial is tried and a video is requested for
// the next time; if the interstitial is missing as well, Show requests that too.
void AdsManager_new::ShowRewarded(Reward type) {
  AdsManager_new* ads = ins.get();
  if (!ads) {
    engine::Log::Warning("No advert manager: the {} advert cannot show", ToString(type));
    return;
  }
  if (ads->rewardedAd) {
    ads->ShowRVideo(type);
    return;
  }
  ads->ShowRInter(type);
  ads->LoadRV();
}

void AdsManager_new::Say(std::string_view message) const {
  if (printLogs) engine::Log::Info("{}", message);
}

// False means the call threw, which costs a log line and no more. Callbacks that run after the
// call has returned are outside this guard.
template <class F>
bool AdsManager_new::Guarded(std::string_view what, F&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    engine::Log::Warning("The advert service failed to {}: {}", what, e.what());
  } catch (...) {
    engine::Log::Warning("The advert service failed to {}", what);
  }
  return false;
}

void AdsManager_new::Start() {
  // The first manager outlives its scene, so a second one that starts later removes itself and
  // leaves `ins` and the adverts already held alone.
  if (ins && ins.get() != this) {
    SetEnabled(false);
    engine::Destroy(&gameObject());
    return;
  }
  ins = this;
  engine::DontDestroyOnLoad(&gameObject());
  if (!service) {
    engine::Log::Warning("The advert manager has no advert service: no advert will show");
    return;
  }
  // Replaces the configured unit ids, so this must come before the first Load reads them.
  if (testAds) {
    rewardedID_Video = service->TestUnitId(AdFormat::RewardedVideo);
    rewardedID_Inter = service->TestUnitId(AdFormat::RewardedInterstitial);
  }
  engine::Handle<AdsManager_new> self(this);
  Guarded("initialize", [&] {
    service->Initialize([self] {
      engine::MainLoop::Post([self] {
        if (self) self->Initialized();
      });
    });
  });
}

void AdsManager_new::Initialized() { StartCoroutine(LoadFirstVideo()); }

engine::Routine AdsManager_new::LoadFirstVideo() {
  // The waits run one after the other, so the first request goes out after their sum.
  co_await engine::WaitForSeconds{kFirstLoadWait};
  co_await engine::WaitForSeconds{kSecondLoadWait};
  LoadRV();
}

void AdsManager_new::LoadRV() { Load(AdFormat::RewardedVideo, kVideo); }
void AdsManager_new::LoadRI() { Load(AdFormat::RewardedInterstitial, kInter); }

void AdsManager_new::Load(AdFormat format, const Texts& texts) {
  if (!service) return;
  // Each kind has its own flag, so a video request does not hold up an interstitial one.
  bool& loading = loading_[static_cast<int>(format)];
  if (loading) return;  // one request of a kind at a time: its answer serves both askers
  loading = true;
  Say(texts.requesting);
  const std::string& unit = format == AdFormat::RewardedVideo ? rewardedID_Video : rewardedID_Inter;
  engine::Handle<AdsManager_new> self(this);
  // The callbacks keep this pointer long after Load returns, so `texts` must be one of the
  // constant tables and not a temporary.
  const Texts* t = &texts;
  const bool asked = Guarded("load an advert", [&] {
    service->Load(format, unit, [self, format, t](std::shared_ptr<engine::RewardedAd> ad,
                                                   std::optional<engine::AdError> error) {
      engine::MainLoop::Post([self, format, t, ad = std::move(ad), error = std::move(error)] {
        if (!self) return;
        // Cleared before the outcome is looked at, so an error or an empty answer also leaves the
        // way open for another request.
        self->loading_[static_cast<int>(format)] = false;
        if (error) {
          self->Say(t->loadError + error->message);
          return;
        }
        if (!ad) {
          self->Say(t->loadEmpty);
          return;
        }
        self->Say(t->loaded);
        // Builds a handler with its own copy of the text and a handle, as the advert may call it
        // when the manager is gone.
        const auto say = [self](std::string text) {
          return [self, text] {
            if (self) self->Say(text);
          };
        };
        ad->events.opened = say(t->opening);
        ad->events.closed = say(t->closed);
        ad->events.impression = say(t->impression);
        ad->events.clicked = say(t->click);
        ad->events.failedToShow = [self, t](const engine::AdError& e) {
          if (self) self->Say(t->showError + e.message);
        };
        ad->events.paid = [self, t](const std::string& currency, long long value) {
          if (self) self->Say(fmt::format(kPaidFormat, t->paid, currency, value));
        };
        (format == AdFormat::RewardedVideo ? self->rewardedAd : self->rewardedInterAd) = ad;
      });
    });
  });
  // No answer is expected from a request that threw; a flag left set would block further loads of
  // this kind.
  if (!asked) loading = false;
}

void AdsManager_new::ShowRVideo(Reward type) { Show(AdFormat::RewardedVideo, type, kVideo); }
void AdsManager_new::ShowRInter(Reward type) { Show(AdFormat::RewardedInterstitial, type, kInter); }

void AdsManager_new::Show(AdFormat format, Reward type, const Texts& texts) {
  UserReward::rewardType = type;
  std::shared_ptr<engine::RewardedAd>& held = format == AdFormat::RewardedVideo ? rewardedAd : rewardedInterAd;
  // Nothing is shown later for this request: the load fills the slot, and the player has to ask
  // again.
  if (!held) {
    Say(texts.notReady);
    Load(format, texts);
    return;
  }
  // An advert shows once: keeping it would offer a spent advert until the next load answers.
  std::shared_ptr<engine::RewardedAd> ad = std::move(held);
  held.reset();
  engine::Handle<AdsManager_new> self(this);
  // Shared by the close and reward callbacks, which both outlive this call. If the reward ran
  // first, the close handler leaves fetching the next advert to Earned.
  auto earned = std::make_shared<bool>(false);
  // Closed before the reward: nothing is earned, and the next advert of the kind is fetched.
  ad->events.closed = [self, format, earned, closed = std::move(ad->events.closed)] {
    engine::MainLoop::Post([self, format, earned, closed] {
      if (closed) closed();
      if (self && !*earned) self->Load(format, format == AdFormat::RewardedVideo ? kVideo : kInter);
    });
  };
  Guarded("show an advert", [&] {
    ad->Show([self, type, format, earned](const engine::AdReward& reward) {
      // The amount is copied out because the reward is a reference that may be gone when the
      // posted work runs.
      engine::MainLoop::Post([self, type, format, earned, amount = reward.amount] {
        *earned = true;
        if (self) self->Earned(type, format, amount);
      });
    });
  });
}

void AdsManager_new::Earned(Reward type, AdFormat format, double amount) {
  if (format == AdFormat::RewardedInterstitial)
    Say(fmt::format("Rewarded interstitial granded a reward: {}", amount));
  earned_.push_back(type);
  wasShowingAd = true;
  if (format == AdFormat::RewardedVideo)
    LoadRV();
  else
    LoadRI();
  // Tries to pay at once; if rewards are not allowed yet, the type stays in earned_ for a later
  // frame.
  Update();
}

void AdsManager_new::Update() {
  // Asked once for the whole batch, not again between rewards.
  if (earned_.empty() || !UserReward::CanRewardNow()) return;
  // Taken off first: a reward's own work may end the scene.
  std::vector<Reward> due = std::move(earned_);
  earned_.clear();
  // The loop walks its own list, so an advert earned meanwhile goes into earned_ and waits its
  // turn without disturbing it.
  for (Reward type : due) {
    // Set again for each reward, since a later Show may have overwritten it after this one was
    // earned.
    UserReward::rewardType = type;
    UserReward::RewardTheUser();
    ++given_[static_cast<int>(type)];
    if (AnalyticsLogger::ins) AnalyticsLogger::ins->EventCallBack(fmt::format("reward_{}", ToString(type)));
  }
}

}  // namespace game
