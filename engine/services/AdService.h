#pragma once
// The rewarded-advert network the game asks for adverts that the player chooses to watch.
//
// The game holds one service for the whole run. It initializes it once, loads one advert of a
// unit at a time and shows a loaded advert with a reward callback. Every answer may arrive on a
// thread of the service's own: a caller moves it onto the main loop (MainLoop::Post) before it
// touches anything of the game.
//
// On a phone a network's SDK implements this interface in a thin adapter: Initialize wraps the
// SDK's initialization with its completion handler; Load wraps the SDK's load call for the
// rewarded or rewarded-interstitial format and turns its answer into an advert, an empty answer
// or an AdError (the SDK's code and message); RewardedAd::Show presents the SDK's full-screen
// advert and calls onReward from the SDK's "user earned reward" callback, and the SDK's
// full-screen content callbacks (opened, closed, impression, click, failed to show, paid)
// become the advert's events. Test units are the network's published test unit identifiers.
// An exception the SDK throws is the adapter's to catch; the game also guards every call.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class AdFormat { RewardedVideo, RewardedInterstitial };

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string type;  // the network's name for it; the game decides what is earned
  double amount = 0;
};

// A loaded advert, shown at most once.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  // What happens to the advert once shown; any may be empty.
  struct Events {
    std::function<void()> opened, closed, impression, clicked;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const std::string& currency, long long valueMicros)> paid;
  };
  Events events;

  // Shows the advert. onReward is called once the viewer has earned the reward, and never when
  // the advert is closed before.
  virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
};

class AdService {
 public:
  using LoadAnswer = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;

  virtual ~AdService() = default;

  // Calls done once the service can load adverts.
  virtual void Initialize(std::function<void()> done) = 0;
  // Requests one advert of the unit. The answer is an advert, an error, or neither (an empty
  // answer: nothing to show).
  virtual void Load(AdFormat format, const std::string& unitId, LoadAnswer answer) = 0;
  // The network's published test unit of the format.
  virtual std::string TestUnitId(AdFormat format) const = 0;
};

}  // namespace engine
