// The house advert: loads that take a moment and sometimes fail, the promotion it picks, and a
// panel that pays only when its countdown has run out.
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/DB.h"
#include "game/services/AdsManager_new.h"
#include "game/services/HouseAdService.h"
#include "game/services/HouseAdvertPanel.h"
#include "tests/support/GameplayWorld.h"

namespace {

using engine::AdFormat;
using game::DB;
using game::HouseAdService;
using game::HouseOffer;

class HouseAdvert : public testing_support::GameplayWorld {
 protected:
  // Looks the panel up by name on each call and gives null when there is none, which the tests use
  // to see that the advert has gone.
  static engine::GameObject* Panel() { return engine::World::Current().Find("HouseAdvert"); }
};

TEST_F(HouseAdvert, LoadsTakeAMomentAndSometimesGiveNothing) {
  HouseAdService service(7);
  int ads = 0, errors = 0, empty = 0;
  for (int i = 0; i < 40; ++i) {
    std::shared_ptr<engine::RewardedAd> ad;
    std::optional<engine::AdError> error;
    bool answered = false;
    // The callback writes to this round's locals by reference, so it must have run before the
    // round ends; the waits below see to that.
    service.Load(AdFormat::RewardedVideo, "house/unit", [&](auto got, auto err) {
      ad = std::move(got);
      error = std::move(err);
      answered = true;
    });
    StepSeconds(service.minLoadSeconds - 0.1f);
    EXPECT_FALSE(answered) << "load " << i << " answered at once";
    // Together with the first wait this makes maxLoadSeconds + 0.1, just past the latest moment an
    // answer may come.
    StepSeconds(service.maxLoadSeconds - service.minLoadSeconds + 0.2f);
    ASSERT_TRUE(answered) << "load " << i;
    ads += ad != nullptr;
    errors += error.has_value();
    // A third outcome beside advert and error: the answer can carry neither, so a caller cannot
    // take a missing error to mean that it has an advert.
    empty += !ad && !error;
  }
  // Chance decides each load, so the test sets bounds instead of exact counts: at least 31 of the
  // 40 bring an advert and at least one does not.
  EXPECT_GT(ads, 30);
  EXPECT_GT(errors + empty, 0) << "a network sometimes has nothing";

  std::optional<engine::AdError> error;
  bool answered = false;
  service.Load(AdFormat::RewardedVideo, "", [&](auto got, auto err) {
    EXPECT_FALSE(got);
    error = std::move(err);
    answered = true;
  });
  StepSeconds(service.maxLoadSeconds + 0.1f);
  ASSERT_TRUE(answered && error);
}

TEST_F(HouseAdvert, PromotesTheNearerOfTheNextLicenceAndTheNextSection) {
  HouseAdService service(1);
  using Kind = HouseOffer::Kind;
  // Licences 0 to 2 at levels 1, 2 and 5; sections 0 and 1 at levels 3 and 6.
  service.offers = {{Kind::Licence, 0, 1, 0, 6, {}},   {Kind::Licence, 1, 2, 300, 10, {}},
                    {Kind::Licence, 2, 5, 600, 10, {}}, {Kind::Section, 0, 3, 500, 0, {}},
                    {Kind::Section, 1, 6, 2000, 0, {}}};
  // The lower level wins between the first licence and the first section not yet owned. With two
  // licences and no section, licence 2 waits at level 5 and section 0 at level 3, so the section
  // is promoted; once that is owned, section 1 at level 6 loses to the licence.
  const struct {
    int licencesOwned;  // 0..n-1 owned
    int sectionsOwned;
    std::optional<std::pair<Kind, int>> promoted;  // none: nothing left
  } cases[] = {{1, 0, {{Kind::Licence, 1}}},
               {2, 0, {{Kind::Section, 0}}},
               {2, 1, {{Kind::Licence, 2}}},
               {3, 1, {{Kind::Section, 1}}},
               {3, 2, std::nullopt}};
  // Purchases stay in the DB from one case to the next, so the owned counts in the table may rise
  // or stay but must not fall.
  for (const auto& c : cases) {
    for (int i = 0; i < c.licencesOwned; ++i) DB::PurchaseLicense(i);
    for (int i = 0; i < c.sectionsOwned; ++i) DB::PurchaseSection(i);
    const HouseOffer* offer = service.NextOffer();
    SCOPED_TRACE(testing::Message() << c.licencesOwned << " licences, " << c.sectionsOwned << " sections");
    if (c.promoted)
      EXPECT_TRUE(offer && offer->kind == c.promoted->first && offer->id == c.promoted->second);
    else
      EXPECT_EQ(offer, nullptr);
  }
}

TEST_F(HouseAdvert, ThePanelPaysOnlyWhenItsCountdownEndsAndShowsOnce) {
  // The game's own, with the shop's offers.
  auto& service = dynamic_cast<HouseAdService&>(*game::AdsManager_new::ins->service);
  // Rules out the two failing outcomes, so the single load in each pass is sure to bring an
  // advert.
  service.errorChance = service.emptyChance = 0;
  for (bool watch : {true, false}) {
    SCOPED_TRACE(watch ? "watched to the end" : "closed early");
    std::shared_ptr<engine::RewardedAd> ad;
    service.Load(AdFormat::RewardedVideo, "house/unit", [&](auto got, auto) { ad = std::move(got); });
    StepSeconds(service.maxLoadSeconds + 0.1f);
    ASSERT_TRUE(ad);
    int rewards = 0, closes = 0;
    // Set before Show, so that a close at any point of the showing is counted.
    ad->events.closed = [&] { ++closes; };
    ad->Show([&](const engine::AdReward&) { ++rewards; });
    StepFrames(2);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->transform().Find("Promotion/Title")->gameObject().GetComponent<engine::Text>()->text(),
              "Product Licence 1")
        << "a new game promotes the first licence it lacks";
    engine::Time::SetTimeScale(1.5f);  // a raised speed does not shorten the advert
    StepSeconds(3);
    EXPECT_EQ(rewards, 0);
    if (watch) {
      // Brings the time to 5.2 s; the countdown ends between the check at 3 s and this point.
      StepSeconds(2.2f);
    } else {
      driver.Tap("HouseAdvert/CloseBtn");
      StepFrames(2);
    }
    // The time scale is global, so it goes back to 1 before the next pass loads its advert.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(rewards, watch ? 1 : 0);
    // Both ways out report one close, so a listener can fetch the next advert there whether or not
    // a reward was paid.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Panel(), nullptr);

    int failures = 0;
    ad->events.failedToShow = [&](const engine::AdError&) { ++failures; };
    ad->Show([&](const engine::AdReward&) { ++rewards; });
    // No frame is stepped after the second Show, so the refusal has to come from within the call.
    EXPECT_EQ(failures, 1) << "an advert shows once";
  }
}

}  // namespace
