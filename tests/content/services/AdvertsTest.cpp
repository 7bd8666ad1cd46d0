// Rewarded adverts in the running gameplay scene, with a network that answers on its own threads.
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/services/AdService.h"
#include "game/core/DB.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/progression/RewardPanel.h"
#include "game/purchasing/CartData.h"
#include "game/purchasing/Delivery.h"
#include "game/purchasing/ShopCanvas.h"
#include "game/services/AdsManager_new.h"
#include "tests/support/GameplayWorld.h"

namespace {

using engine::AdFormat;
using game::AdsManager_new;
using game::DB;
using Reward = game::UserReward::RewardType;
namespace E = game::EventsManager;

constexpr float kBankCash = 100;  // what the shop screen's cash panel gives per advert

// An advert whose ending the test decides: Show just keeps the reward callback, and Earn or
// CloseEarly later plays the viewer. Show must come before Earn, which calls the kept callback.
class FakeAd : public engine::RewardedAd {
 public:
  void Show(std::function<void(const engine::AdReward&)> onReward) override {
    ++shows;
    reward_ = std::move(onReward);
  }
  // The viewer watched to the end; the network says so from a thread of its own.
  void Earn() {
    // The callbacks run on another thread, but the join makes them finish before Earn returns, so
    // a test can check at once what has and has not changed.
    std::thread([this] {
      // The amount here is not what the player gets: the cash tests expect kBankCash, 100, from an
      // advert that reports 5.
      reward_({"coins", 5});
      if (events.closed) events.closed();
    }).join();
  }
  void CloseEarly() {
    // Closes without calling the reward callback, which is how the game can tell an advert left
    // early from one watched to the end.
    std::thread([this] { events.closed(); }).join();
  }
  int shows = 0;

 private:
  std::function<void(const engine::AdReward&)> reward_;
};

// A network that answers when told to: Load queues the request, and it stays open until the test
// calls Answer. That lets a test look at the game while a load is under way.
class FakeNetwork : public engine::AdService {
 public:
  void Initialize(std::function<void()> done) override { std::thread(done).join(); }
  void Load(AdFormat format, const std::string& /*unitId*/, LoadAnswer answer) override {
    requests.push_back({format, std::move(answer)});
  }
  std::string TestUnitId(AdFormat) const override { return "test"; }

  // Counts requests still open, not all those ever made, since Answer removes the one it serves.
  int Requests(AdFormat format) const {
    int n = 0;
    for (const auto& r : requests) n += r.first == format;
    return n;
  }
  // Answers the oldest open request of the format with an advert (or with an error).
  std::shared_ptr<FakeAd> Answer(AdFormat format, bool fail = false) {
    for (auto it = requests.begin(); it != requests.end(); ++it) {
      if (it->first != format) continue;
      // The callback is moved out and its entry erased before it is called, so a new Load made
      // from inside the answer can add to the vector without upsetting the iterator.
      LoadAnswer answer = std::move(it->second);
      requests.erase(it);
      auto ad = fail ? nullptr : std::make_shared<FakeAd>();
      // Capturing by reference is sound because the thread is joined before these locals go.
      std::thread([&] {
        if (fail)
          answer(nullptr, engine::AdError{3, "No fill"});
        else
          answer(ad, std::nullopt);
      }).join();
      return ad;
    }
    ADD_FAILURE() << "no open request of that format";
    return nullptr;
  }

  std::vector<std::pair<AdFormat, LoadAnswer>> requests;
};

// Puts the fake network in place of the game's own advert service once the base class has set up
// the world, and empties the till so that the cash in a test is what its adverts have paid.
class Adverts : public testing_support::GameplayWorld {
 protected:
  Adverts() {
    network = std::make_shared<FakeNetwork>();
    ads()->service = network;
    DB::SetCash(0, game::LedgerCause::TestGrant);
  }
  static AdsManager_new* ads() { return AdsManager_new::ins.get(); }

  // A video held, ready to show.
  std::shared_ptr<FakeAd> LoadVideo() {
    ads()->LoadRV();
    std::shared_ptr<FakeAd> ad = network->Answer(AdFormat::RewardedVideo);
    // The answer came on the network's thread; the game takes it up in its next frame, and
    // rewardedAd is not set until then.
    StepFrames(1);
    EXPECT_TRUE(ads()->rewardedAd);
    return ad;
  }
  static bool Confirming() { return game::RewardPanel::ins->rewardPanel->activeSelf(); }
  game::ShopCanvas* Shop() { return game::ShopCanvas::Of(E::DoFireGetGameplayManager()); }

  std::shared_ptr<FakeNetwork> network;
};

TEST_F(Adverts, AskingBeforeAnyHasLoadedGivesNothingAndStartsTheLoads) {
  AdsManager_new::ShowRewarded(Reward::Cash);
  StepFrames(5);
  EXPECT_EQ(DB::Cash(), 0);
  EXPECT_EQ(network->Requests(AdFormat::RewardedInterstitial), 1);
  EXPECT_EQ(network->Requests(AdFormat::RewardedVideo), 1);

  AdsManager_new::ShowRewarded(Reward::Cash);  // again, while both are on their way
  // The second call finds both loads open and adds none, so the count stays at 2 rather than
  // rising to 4.
  EXPECT_EQ(network->requests.size(), 2u) << "one request of a kind at a time";

  network->Answer(AdFormat::RewardedVideo, /*fail=*/true);
  StepFrames(1);
  EXPECT_FALSE(ads()->rewardedAd) << "a failed load holds nothing";
  std::shared_ptr<FakeAd> inter = network->Answer(AdFormat::RewardedInterstitial);
  StepFrames(1);
  ASSERT_TRUE(ads()->rewardedInterAd);
  AdsManager_new::ShowRewarded(Reward::Energy);  // no video: the interstitial shows
  EXPECT_EQ(inter->shows, 1);
  // Read before the reward because the player already has some energy; the test checks the 20
  // added.
  const int energy = DB::Energy();
  inter->Earn();
  StepFrames(1);
  EXPECT_EQ(DB::Energy(), energy + 20);
}

TEST_F(Adverts, TwoRewardsNeedTwoLoads) {
  std::shared_ptr<FakeAd> first = LoadVideo();
  AdsManager_new::ShowRewarded(Reward::Cash);
  EXPECT_EQ(first->shows, 1);
  EXPECT_FALSE(ads()->rewardedAd) << "a shown advert is not offered again";
  first->Earn();
  EXPECT_EQ(DB::Cash(), 0) << "nothing happens on the network's thread";
  StepFrames(1);
  EXPECT_EQ(DB::Cash(), kBankCash);
  // LoadVideo's own request has been answered and removed, so the one open now was made after the
  // first advert was shown.
  EXPECT_EQ(network->Requests(AdFormat::RewardedVideo), 1) << "the next video is asked for at once";

  AdsManager_new::ShowRewarded(Reward::Cash);  // before it has come: nothing shows
  EXPECT_EQ(first->shows, 1);
  std::shared_ptr<FakeAd> second = network->Answer(AdFormat::RewardedVideo);
  StepFrames(1);
  AdsManager_new::ShowRewarded(Reward::Cash);
  second->Earn();
  StepFrames(1);
  EXPECT_EQ(DB::Cash(), 2 * kBankCash);
}

TEST_F(Adverts, ClosingEarlyGivesNothingAndFetchesTheNextAdvert) {
  std::shared_ptr<FakeAd> ad = LoadVideo();
  AdsManager_new::ShowRewarded(Reward::Cash);
  // The close alone must start the next load, as no reward arrives to do it.
  ad->CloseEarly();
  StepFrames(2);
  EXPECT_EQ(DB::Cash(), 0);
  EXPECT_FALSE(Confirming());
  EXPECT_EQ(network->Requests(AdFormat::RewardedVideo), 1);
}

TEST_F(Adverts, TwoRewardsWithinFourSecondsKeepTheConfirmationTillHalfPastFourAfterTheSecond) {
  std::shared_ptr<FakeAd> first = LoadVideo();
  AdsManager_new::ShowRewarded(Reward::Energy);
  first->Earn();
  StepFrames(1);
  StepSeconds(0.6f);
  EXPECT_TRUE(Confirming());
  StepSeconds(1.4f);
  // About 2 s have passed since the first reward. Its confirmation alone would end at about 4.5 s,
  // which is 2.5 s after the second reward, so finding the panel open 4.3 s after the second shows
  // that the time was started afresh.
  std::shared_ptr<FakeAd> second = network->Answer(AdFormat::RewardedVideo);
  StepFrames(1);
  AdsManager_new::ShowRewarded(Reward::Energy);
  second->Earn();
  StepFrames(1);
  StepSeconds(4.3f);
  EXPECT_TRUE(Confirming()) << "4.3 s after the second reward";
  StepSeconds(0.3f);
  EXPECT_FALSE(Confirming()) << "4.6 s after it";
}

TEST_F(Adverts, ACashRewardWithTheShopScreenOpenClosesItAndPaysOnce) {
  std::shared_ptr<FakeAd> ad = LoadVideo();
  Shop()->ActivePanel(game::ShopCanvas::kBankTab, 0);
  StepFrames(2);
  driver.Tap("CashBank/WatchAdBtn");
  EXPECT_EQ(ad->shows, 1);
  ad->Earn();
  StepFrames(3);
  EXPECT_FALSE(Shop()->gameObject().activeSelf());
  EXPECT_EQ(DB::Cash(), kBankCash);
  // Waits on to catch a second payment that might come late from the closed screen.
  StepSeconds(2);
  EXPECT_EQ(DB::Cash(), kBankCash);
}

TEST_F(Adverts, ADeliveryRewardFinishesTheCardOnceAndWithoutOneOnlyConfirms) {
  std::shared_ptr<FakeAd> ad = LoadVideo();
  StepSeconds(6);  // the first box has come: nothing on its way
  ASSERT_FALSE(game::Delivery::instance && game::Delivery::instance->isTimerActive);
  // With no delivery under way the reward has nothing to finish, yet the player still gets the
  // confirmation.
  AdsManager_new::ShowRewarded(Reward::timeComplete);
  ad->Earn();
  StepFrames(1);
  StepSeconds(0.6f);
  EXPECT_TRUE(Confirming());

  E::DOFireOnStartDelivery(std::vector<game::CartData>{{game::ClotheDataType::MensShirt1, 2}});
  StepFrames(1);
  game::Delivery* card = game::Delivery::instance.get();
  ASSERT_TRUE(card && card->isTimerActive);
  std::shared_ptr<FakeAd> next = network->Answer(AdFormat::RewardedVideo);
  StepFrames(1);
  int spawned = 0;
  // The event keeps a pointer to this local counter, so it has to be removed again before the test
  // ends.
  struct Counter {
    int* n;
    void Spawned(game::ClotheDataType) { ++*n; }
  } counter{&spawned};
  E::OnSpawnItem.Add(&counter, &Counter::Spawned);
  card->speedUpAdBtn->onClick.Invoke();
  next->Earn();
  StepFrames(1);
  EXPECT_TRUE(card->isTimerActive) << "the boxes come 0.3 s after the reward";
  // Falls into the 0.3 s gap between the reward and its effect. When the gap ends the card is
  // already finished, and a second completion would bring the count to 4 instead of 2.
  card->SpeedUpWithEnergy();  // in the meantime: the energy completes it
  StepSeconds(0.5f);
  E::OnSpawnItem.Remove(&counter, &Counter::Spawned);
  EXPECT_EQ(spawned, 2) << "two boxes, once";
}

TEST_F(Adverts, ARewardEarnedAcrossTheDaysEndIsGivenOnceToTheNextDay) {
  // The first pass earns the reward right after the reload is asked for, before another frame
  // runs; the second lets one frame pass, so the reward meets the new scene.
  for (bool afterTheLoad : {false, true}) {
    SCOPED_TRACE(afterTheLoad ? "arriving after the scene load" : "arriving as the scene loads");
    std::shared_ptr<FakeAd> ad = LoadVideo();
    AdsManager_new::ShowRewarded(Reward::Cash);
    // The second pass starts with the first one's payment in the till, so the check is on the
    // difference.
    const float cash = DB::Cash();
    E::DoFireGetGameplayManager()->ReloadScene();
    if (afterTheLoad) StepFrames(1);
    ad->Earn();
    StepFrames(40);
    EXPECT_EQ(DB::Cash(), cash + kBankCash);
    // An entry left here could be paid again later.
    EXPECT_TRUE(ads()->pendingRewards().empty());
    // Earned before the load, the old day's panel confirmed it and went with its scene.
    if (afterTheLoad) {
      EXPECT_TRUE(Confirming()) << "the new day's panel confirms it";
    }
    // Outlasts the confirmation's four and a half seconds, so a panel seen in the next pass is not
    // left over from this one.
    StepSeconds(5);
  }
}

TEST_F(Adverts, TheSpeedRewardRunsTheGameFasterUntilTheNormalButtonOrTheNextDay) {
  DB::SetTutorialStep(17);
  StepFrames(1);
  std::shared_ptr<FakeAd> ad = LoadVideo();
  driver.Tap("TopBarCanvas/Speed2xBtn");
  ad->Earn();
  StepFrames(1);
  // The button is called Speed2xBtn, but the reward sets the time scale to 1.5.
  EXPECT_EQ(engine::Time::timeScale(), 1.5f);
  driver.Tap("TopBarCanvas/SpeedNormalBtn");
  EXPECT_EQ(engine::Time::timeScale(), 1);

  std::shared_ptr<FakeAd> again = network->Answer(AdFormat::RewardedVideo);
  StepFrames(1);
  driver.Tap("TopBarCanvas/Speed2xBtn");
  again->Earn();
  StepFrames(1);
  EXPECT_EQ(engine::Time::timeScale(), 1.5f);
  // No button is pressed this time: the new day itself has to bring the scale back to 1.
  E::DoFireGetGameplayManager()->ReloadScene();
  StepFrames(3);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
