/*
 * Plays the part of an advert network inside the game. Load draws a wait and an outcome and posts
 * the answer to the main loop; a success hands over a HouseAd. Showing that advert makes the
 * panel, asks NextOffer what to promote, and lets the panel's finish callback give the reward and
 * then report the closing. An advert can be shown once, and it holds a reference to the service,
 * not a copy.
 */
#include "game/services/HouseAdService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/core/DB.h"
#include "game/services/HouseAdvertPanel.h"

namespace game {

namespace {

// One loaded house advert; the promotion is chosen when it shows, so that it is never one
// bought since the load.
class HouseAd : public engine::RewardedAd, public std::enable_shared_from_this<HouseAd> {
 public:
  explicit HouseAd(const HouseAdService& service) : service_(service) {}

  void Show(std::function<void(const engine::AdReward&)> onReward) override {
    if (shown_) {
      if (events.failedToShow) events.failedToShow({1, "The advert was shown already"});
      return;
    }
    // Set before the panel is made, so an advert whose panel could not be made counts as used up
    // too.
    shown_ = true;
    engine::GameObject* panelObject = engine::Instantiate(engine::Resources::Load(HouseAdService::kPanelPath));
    HouseAdvertPanel* panel = panelObject ? panelObject->GetComponent<HouseAdvertPanel>() : nullptr;
    if (!panel) {
      if (panelObject) engine::Destroy(panelObject);
      if (events.failedToShow) events.failedToShow({2, "The house advert has no panel"});
      return;
    }
    // An advert outlasts the day's end behind it.
    engine::DontDestroyOnLoad(panelObject);
    if (events.opened) events.opened();
    if (events.impression) events.impression();
    // The advert lives on with its panel: whoever asked has let go of it by now.
    panel->Play(service_.NextOffer(), [self = shared_from_this(), onReward = std::move(onReward)](bool earned) {
      // The reward goes out before the closed event, so whoever listens for the closing already
      // knows whether one was earned.
      if (earned) onReward({"reward", 1});
      if (self->events.closed) self->events.closed();
    });
  }

 private:
  const HouseAdService& service_;  // the service outlives its adverts
  bool shown_ = false;
};

}  // namespace

// There is nothing to set up, so done runs before this call returns.
void HouseAdService::Initialize(std::function<void()> done) { done(); }

std::string HouseAdService::TestUnitId(engine::AdFormat format) const {
  return format == engine::AdFormat::RewardedVideo ? "house/test-video" : "house/test-interstitial";
}

void HouseAdService::Load(engine::AdFormat /*format*/, const std::string& unitId, LoadAnswer answer) {
  // Both draws are made before the first early return, so each load takes the same two whatever
  // comes of it. With waits of 1 to 3 seconds, a first draw of 0.25 gives 1 + 2 * 0.25 = 1.5
  // seconds.
  std::uniform_real_distribution<float> unit(0, 1);
  const float wait = minLoadSeconds + (maxLoadSeconds - minLoadSeconds) * unit(random_);
  const float outcome = unit(random_);
  if (unitId.empty()) {
    engine::MainLoop::PostAfter(wait, [answer] { answer(nullptr, engine::AdError{1, "No advert unit is set"}); });
    return;
  }
  // One draw picks among three outcomes. With chances of 0.1 and 0.05, 0.07 is an error, 0.12 an
  // empty answer and 0.6 an advert.
  if (outcome < errorChance) {
    engine::MainLoop::PostAfter(wait, [answer] { answer(nullptr, engine::AdError{3, "No fill"}); });
    return;
  }
  if (outcome < errorChance + emptyChance) {
    // Neither an advert nor an error is passed here, so a caller has to test the advert itself and
    // not only the error.
    engine::MainLoop::PostAfter(wait, [answer] { answer(nullptr, std::nullopt); });
    return;
  }
  auto ad = std::make_shared<HouseAd>(*this);
  engine::MainLoop::PostAfter(wait, [answer, ad] { answer(ad, std::nullopt); });
}

// The result points into offers, so it holds only until that list is changed.
const HouseOffer* HouseAdService::NextOffer() const {
  const HouseOffer* licence = nullptr;
  const HouseOffer* section = nullptr;
  for (const HouseOffer& offer : offers) {
    if (offer.kind == HouseOffer::Kind::Licence && !licence && !DB::IsLicensePurchased(offer.id)) licence = &offer;
    if (offer.kind == HouseOffer::Kind::Section && !section && !DB::IsSectionPurchased(offer.id)) section = &offer;
  }
  // Here both kinds still have something to buy. A section at level 3 beats a licence at level 4;
  // with both at level 4 the comparison is false and the licence wins.
  if (licence && section) return section->storeLevel < licence->storeLevel ? section : licence;
  return licence ? licence : section;
}

}  // namespace game
