/*
 * Covers the top bar's raised-speed offer, the timer that ends it, the test grant, and the bank
 * panels that pay out advert rewards. Top bars are instantiated from a registered template, as
 * play would do, and results are read from the global time scale, from DB, from the buttons'
 * visibility and from the click sounds and debug lines recorded on the way. The bank tests reuse
 * the speed fixture, because rewards must also reach the top bar's labels.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/progression/BankUI.h"
#include "game/progression/SpeedTimer.h"
#include "game/progression/TopBarCanvas.h"
#include "game/settings/SFX.h"
#include "tests/support/TemplateRecorder.h"
#include "tests/support/TestWorld.h"

namespace {

using game::BankUI;
using game::DB;
using game::TopBarCanvas;
namespace E = game::EventsManager;

// The fixture registers BuildTopBar under this path, and MakeTopBar loads the template from it.
constexpr const char* kTopBarPath = "Gameplay/UI/TopBarCanvas";
constexpr const char* kClickClip = "addToCartClick_clip";

// Keeps the debug lines sent while it is enabled. The text arrives as a view, so it is copied into
// a string that outlives the call.
class DebugRecorder : public engine::Component {
 public:
  std::vector<std::string> lines;
  void OnEnable() override { E::OnDebug.Add(this, &DebugRecorder::Line); }
  void OnDisable() override { E::OnDebug.Remove(this, &DebugRecorder::Line); }
  void Line(std::string_view text) { lines.emplace_back(text); }
};

// A top bar as a template would make it, with both speed buttons (the normal one hidden).
void BuildTopBar(engine::GameObject& root) {
  auto* bar = root.AddComponent<TopBarCanvas>();
  const auto text = [&](const char* name) {
    return engine::NewObject(name, &root.transform())->AddComponent<engine::Text>();
  };
  bar->cashText = text("Cash");
  bar->energyText = text("Energy");
  bar->storeLevelText = text("Level");
  const auto button = [&](const char* name) {
    return engine::NewUiObject(name, &root.transform())->AddComponent<engine::Button>();
  };
  bar->speed2xBtn = button("Speed2x");
  bar->speedNormalBtn = button("SpeedNormal");
  // A new bar runs at normal speed, so the button that returns to it starts hidden.
  bar->speedNormalBtn->gameObject().SetActive(false);
}

// Prepares what a speed change touches: the top bar template, a sound player with the click clip,
// and a recorder for debug lines. A test sets the tutorial step before making a bar, as the bar
// reads it when it starts.
class Speed : public testing_support::TestWorld {
 protected:
  Speed() {
    templates.Add(kTopBarPath, BuildTopBar);
    engine::GameObject* sfxObject = world().CreateObject("SFX");
    for (int i = 0; i < 2; ++i)
      world().CreateObject("Source", &sfxObject->transform())->AddComponent<engine::AudioSource>();
    auto* sfx = sfxObject->AddComponent<game::SFX>();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = kClickClip;
    clip->sampleRate = 1000;
    // 100 silent samples at 1000 Hz make a clip of a tenth of a second. Plays are counted by its
    // name, so the content does not matter.
    clip->samples.assign(100, 0.0f);
    sfx->addToCartClick_clip = clip;
    debug = world().CreateObject("Debug")->AddComponent<DebugRecorder>();
  }

  // The stepped frame lets the bar start, so its buttons and labels are settled when it is
  // returned.
  TopBarCanvas* MakeTopBar() {
    engine::GameObject* root = engine::Instantiate(engine::Resources::Load(kTopBarPath));
    StepFrames(1);
    return root->GetComponent<TopBarCanvas>();
  }
  static bool Shown(const engine::Handle<engine::Button>& button) {
    return button->gameObject().activeSelf();
  }
  int Clicks() { return world().System<engine::AudioSystem>().PlayCount(kClickClip); }

  testing_support::TemplateRecorder templates;
  DebugRecorder* debug = nullptr;
};

TEST_F(Speed, TheOfferShowsOnlyOnceTheTutorialIsOver) {
  const struct {
    int step;
    bool shown;
  } cases[] = {{0, false}, {16, false}, {17, true}, {40, true}};
  // Step 17 is the first with an offer; 16 is still too early. The start check runs once per bar,
  // so each case gets a new one, and the extra frame lets the old bar's destruction take effect.
  for (const auto& c : cases) {
    DB::SetTutorialStep(c.step);
    TopBarCanvas* bar = MakeTopBar();
    EXPECT_EQ(Shown(bar->speed2xBtn), c.shown) << "at start, step " << c.step;
    EXPECT_FALSE(Shown(bar->speedNormalBtn)) << "step " << c.step;
    engine::Destroy(&bar->gameObject());
    StepFrames(1);
  }

  // Now one bar lives through all the steps, beginning below the threshold. No frame passes
  // between a change and its check, so the bar must react to the step change itself.
  DB::SetTutorialStep(15);
  TopBarCanvas* bar = MakeTopBar();
  for (const auto& c : cases) {
    DB::SetTutorialStep(c.step);
    EXPECT_EQ(Shown(bar->speed2xBtn), c.shown) << "on the step change to " << c.step;
  }
}

TEST_F(Speed, TheRewardRaisesTheSpeedUntilTheNormalButtonIsTapped) {
  DB::SetTutorialStep(17);
  TopBarCanvas* bar = MakeTopBar();
  bar->speed2xBtn->onClick.Invoke();
  EXPECT_EQ(engine::Time::timeScale(), 1) << "without adverts the offer gives nothing";

  bar->GiveReward2xSpeed();
  // The raised speed is one and a half times normal, whatever the 2x in the names suggests.
  EXPECT_EQ(engine::Time::timeScale(), 1.5f);
  EXPECT_FALSE(Shown(bar->speed2xBtn));
  EXPECT_TRUE(Shown(bar->speedNormalBtn));
  // The one click belongs to the reward; the earlier tap on the offer made no sound.
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(debug->lines, std::vector<std::string>{"Speed Adjusted"});
  // At normal speed a change to step 18 would bring the offer up. While the speed is raised, the
  // bar has to hold it back.
  DB::SetTutorialStep(18);
  EXPECT_FALSE(Shown(bar->speed2xBtn)) << "no second offer while the speed is raised";

  bar->speedNormalBtn->onClick.Invoke();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(Shown(bar->speed2xBtn));
  EXPECT_FALSE(Shown(bar->speedNormalBtn));
  EXPECT_EQ(Clicks(), 2);
  EXPECT_EQ(debug->lines.size(), 2u);
}

TEST_F(Speed, AReloadedGameplaySceneRunsAtNormalSpeed) {
  templates.Add("UI/Loading/Managers/LoadingManager");
  // The scene is registered as a builder function, so a reload runs it again and produces new
  // managers.
  engine::SceneManager::Register("SpeedTestScene", [](engine::World& world) {
    engine::GameObject* root = world.CreateObject("GameplayManager");
    root->AddComponent<game::GameplayUIManager>();
    root->AddComponent<game::GameplayManager>();
  });
  DB::SetTutorialStep(17);
  world().LoadScene("SpeedTestScene");
  StepFrames(3);
  TopBarCanvas* first = TopBarCanvas::instance.get();
  ASSERT_NE(first, nullptr);
  first->GiveReward2xSpeed();
  ASSERT_EQ(engine::Time::timeScale(), 1.5f);

  // The time scale is global and is not tied to a scene's objects, so the 1.5 would carry over
  // unless the new run sets it back.
  E::DoFireGetGameplayManager()->ReloadScene();
  StepFrames(3);
  TopBarCanvas* second = TopBarCanvas::instance.get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(Shown(second->speed2xBtn));
  EXPECT_FALSE(Shown(second->speedNormalBtn));
}

TEST_F(Speed, TheTimerEndsARaisedSpeedOnlyAtItsTarget) {
  DB::SetTutorialStep(17);
  TopBarCanvas* bar = MakeTopBar();
  auto* timer = world().CreateObject("SpeedTimer")->AddComponent<game::SpeedTimer>();
  timer->topBarCanvas = bar;

  // Ten is below the target. Two real seconds at 1.5 speed are three game seconds, and at 1.5 off
  // per game second the timer falls by 4.5 to 5.5.
  timer->timer = 10;
  bar->GiveReward2xSpeed();
  StepSeconds(2);
  EXPECT_EQ(engine::Time::timeScale(), 1.5f) << "below the target the timer only counts down";
  EXPECT_NEAR(timer->timer, 10 - 1.5f * 3, 0.05f) << "1.5 a second of game time (3 s in 2 real ones)";

  timer->timer = 20;
  StepFrames(1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(Shown(bar->speed2xBtn));
  StepSeconds(1);  // still above the target, at normal speed: nothing more
  // Two clicks and two debug lines are one pair for the reward and one for its end. A timer that
  // kept firing above the target would add more.
  EXPECT_EQ(Clicks(), 2);
  EXPECT_EQ(debug->lines.size(), 2u);
}

TEST_F(Speed, TheTestGrantSetsLevelCashAndEnergyAndTheLabelsFollow) {
  TopBarCanvas* bar = MakeTopBar();
  // The labels must follow inside the call, as no frame is stepped before they are read. Cash
  // shows two decimals, while level and energy show whole numbers.
  bar->FreeCurrency();
  EXPECT_EQ(DB::StoreLevel(), 35);
  EXPECT_EQ(DB::Cash(), 50000);
  EXPECT_EQ(DB::Energy(), 500);
  EXPECT_EQ(bar->storeLevelText->text(), "35");
  EXPECT_EQ(bar->cashText->text(), "50000.00");
  EXPECT_EQ(bar->energyText->text(), "500");
}

class Bank : public Speed {
 protected:
  BankUI* MakePanel(const char* name, game::RewardType type, int reward) {
    // The fields are filled in between the construction calls, so the button is in place when the
    // panel is enabled and attaches its listener.
    world().BeginConstruction();
    engine::GameObject* root = world().CreateObject(name);
    auto* panel = root->AddComponent<BankUI>();
    panel->watchAdBtn = engine::NewUiObject("WatchAd", &root->transform())->AddComponent<engine::Button>();
    panel->rewardType = type;
    panel->reward = reward;
    world().EndConstruction();
    return panel;
  }
};

TEST_F(Bank, RewardsGoToThePanelEnabledLastAndTheLabelsFollow) {
  TopBarCanvas* bar = MakeTopBar();
  BankUI* cash = MakePanel("CashBank", game::RewardType::Cash, 200);
  BankUI* energy = MakePanel("EnergyBank", game::RewardType::Energy, 30);
  EXPECT_EQ(BankUI::instance.get(), energy);
  // The store closes before the reward is given: the hidden panel still gets it.
  energy->gameObject().SetActive(false);
  ASSERT_EQ(BankUI::instance.get(), energy);
  BankUI::instance->GiveEnergyReward();
  // The new top bar has granted 100 energy and 50 cash. The reward of 30 makes 130 here, and the
  // 200 below makes 250.
  EXPECT_EQ(DB::Energy(), 130);
  EXPECT_EQ(bar->energyText->text(), "130");

  // Switching the panel off and on makes it the one enabled last, so it takes over the shared
  // instance from the energy panel.
  cash->gameObject().SetActive(false);
  cash->gameObject().SetActive(true);
  ASSERT_EQ(BankUI::instance.get(), cash);
  BankUI::instance->GiveCashReward();
  EXPECT_EQ(DB::Cash(), 250);
  EXPECT_EQ(bar->cashText->text(), "250.00");
}

TEST_F(Bank, TheButtonIsWiredWhileEnabledAndAsksForTheMatchingAdvert) {
  using Advert = game::UserReward::RewardType;
  EXPECT_EQ(BankUI::AdvertReward(game::RewardType::Cash), Advert::Cash);
  EXPECT_EQ(BankUI::AdvertReward(game::RewardType::Energy), Advert::Energy);
  // A value outside the enum gives an empty result instead of some default advert.
  EXPECT_FALSE(BankUI::AdvertReward(static_cast<game::RewardType>(7)));

  BankUI* panel = MakePanel("CashBank", game::RewardType::Cash, 200);
  EXPECT_EQ(panel->watchAdBtn->onClick.listenerCount(), 1);
  DB::SetCash(10, game::LedgerCause::TestGrant);
  panel->watchAdBtn->onClick.Invoke();
  EXPECT_EQ(DB::Cash(), 10) << "no advert service: nothing is earned";
  panel->rewardType = static_cast<game::RewardType>(7);
  panel->watchAdBtn->onClick.Invoke();  // a damaged panel only logs
  panel->gameObject().SetActive(false);
  // The listener goes when the panel is disabled. Otherwise re-enabling would stack a second one
  // and a tap would count twice.
  EXPECT_EQ(panel->watchAdBtn->onClick.listenerCount(), 0);
  panel->gameObject().SetActive(true);
  EXPECT_EQ(panel->watchAdBtn->onClick.listenerCount(), 1);
}

}  // namespace
