/*
 * Follows the store level from the customer count in DB to the bar on screen. StoreLevelBar
 * changes the stored values at once and announces the fill's start and end; the top bar animates
 * that range and opens the level popup after a full bar. The first tests need just the stored
 * values and a recorder, while the later ones build a top bar with its managers. The top bar also
 * hands out a new game's starting grant.
 */
#include <set>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayCanvasManager.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/progression/StoreLevelBar.h"
#include "game/progression/TopBarCanvas.h"
#include "tests/support/TestWorld.h"

namespace {

using game::DB;
using game::StoreLevelBar;
using game::TopBarCanvas;
namespace E = game::EventsManager;

// Keeps the fill ranges and spawned item types in the order they were announced. It subscribes
// while enabled, and the fixture makes it before any top bar so that it hears the starting grant's
// spawn.
class Recorder : public engine::Component {
 public:
  std::vector<std::pair<float, float>> bars;
  std::vector<game::ClotheDataType> spawned;
  void OnEnable() override {
    E::OnUpdateStoreLevelBar.Add(this, &Recorder::Bar);
    E::OnSpawnItem.Add(this, &Recorder::Spawn);
  }
  void OnDisable() override {
    E::OnUpdateStoreLevelBar.Remove(this, &Recorder::Bar);
    E::OnSpawnItem.Remove(this, &Recorder::Spawn);
  }
  void Bar(float from, float to) { bars.emplace_back(from, to); }
  void Spawn(game::ClotheDataType type) { spawned.push_back(type); }
};

class StoreLevel : public testing_support::TestWorld {
 protected:
  StoreLevel() { recorder = world().CreateObject("Recorder")->AddComponent<Recorder>(); }

  // A top bar shaped as the template is, with a gameplay manager whose canvases hold the popup.
  TopBarCanvas* MakeTopBar() {
    engine::GameObject* manager = world().CreateObject("GameplayManager");
    auto* ui = manager->AddComponent<game::GameplayUIManager>();
    manager->AddComponent<game::GameplayManager>();
    StepFrames(1);  // the manager starts (and finds no canvases to create)
    engine::GameObject* canvasRoot = world().CreateObject("GenericCanvas");
    auto* canvas = canvasRoot->AddComponent<game::GameplayCanvasManager>();
    canvas->storeLevelPopup = world().CreateObject("StoreLevelPopup", &canvasRoot->transform());
    // The popup starts hidden, so finding it active later shows that a full bar opened it.
    canvas->storeLevelPopup->SetActive(false);
    ui->genCanvas = canvas;
    popup = canvas->storeLevelPopup.get();

    engine::GameObject* root = world().CreateObject("TopBarCanvas");
    auto* bar = root->AddComponent<TopBarCanvas>();
    const auto text = [&](const char* name) {
      return world().CreateObject(name, &root->transform())->AddComponent<engine::Text>();
    };
    bar->cashText = text("Cash");
    bar->energyText = text("Energy");
    bar->storeLevelText = text("Level");
    bar->storeLevelFill = world().CreateObject("Fill", &root->transform())->AddComponent<engine::Image>();
    // The bar starts in this frame: a new game receives its grant here, and stored values reach
    // the labels.
    StepFrames(1);
    return bar;
  }

  Recorder* recorder = nullptr;
  engine::GameObject* popup = nullptr;
};

TEST_F(StoreLevel, TheTenthCustomerRaisesTheLevelAndDrawsANewTarget) {
  DB::SetStoreLevel(1);
  // The first target is ten customers, so each one fills a tenth and nine leave the bar at 0.9
  // without a new level.
  for (int i = 1; i <= 9; ++i) StoreLevelBar::AdvanceStoreLevelBar();
  EXPECT_EQ(DB::StoreLevel(), 1);
  EXPECT_FLOAT_EQ(DB::StrLvlBar_Amount(), 0.9f);
  EXPECT_EQ(DB::SLB_CstmrsAmount(), 9);
  StoreLevelBar::AdvanceStoreLevelBar();
  EXPECT_EQ(DB::StoreLevel(), 2);
  EXPECT_EQ(DB::SLB_CstmrsAmount(), 0);
  EXPECT_EQ(DB::StrLvlBar_Amount(), 0.0f);
  ASSERT_EQ(recorder->bars.size(), 10u);
  EXPECT_FLOAT_EQ(recorder->bars[0].first, 0.0f);
  EXPECT_FLOAT_EQ(recorder->bars[0].second, 0.1f);
  EXPECT_FLOAT_EQ(recorder->bars[9].first, 0.9f);
  EXPECT_FLOAT_EQ(recorder->bars[9].second, 1.0f) << "the bar reports the full fill before emptying";
  // The next target is drawn at random, so the loop below follows the stored number: it stops one
  // customer short, and the call after it must raise the level.
  const int target = DB::SLB_CstmrsTarget();
  EXPECT_TRUE(target == 15 || target == 25) << target;
  for (int i = 1; i < target; ++i) StoreLevelBar::AdvanceStoreLevelBar();
  EXPECT_EQ(DB::StoreLevel(), 2);
  StoreLevelBar::AdvanceStoreLevelBar();
  EXPECT_EQ(DB::StoreLevel(), 3);
}

TEST_F(StoreLevel, NextTargetsAreFifteenOrTwentyFive) {
  std::set<int> targets;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    engine::Random::Seed(seed);
    // A target of one makes a single customer level up and draw again. It is set anew for each
    // seed because the draw replaces it. Comparing the whole set shows both that 15 and 25 occur
    // and that no other value does.
    DB::SetSLB_CstmrsTarget(1);
    StoreLevelBar::AdvanceStoreLevelBar();
    targets.insert(DB::SLB_CstmrsTarget());
  }
  EXPECT_EQ(targets, (std::set<int>{15, 25}));
}

TEST_F(StoreLevel, ADamagedTargetStillLevelsUp) {
  // The fill is a share of the target, and a zero target has no valid share. One customer must
  // still complete the level and leave the bar empty.
  DB::SetSLB_CstmrsTarget(0);
  StoreLevelBar::AdvanceStoreLevelBar();
  EXPECT_EQ(DB::StoreLevel(), 1);
  EXPECT_EQ(DB::StrLvlBar_Amount(), 0.0f);
}

TEST_F(StoreLevel, ANewGameGetsTheStartingGrantOnce) {
  TopBarCanvas* bar = MakeTopBar();
  EXPECT_EQ(TopBarCanvas::instance.get(), bar);
  EXPECT_EQ(DB::StoreLevel(), 1);
  EXPECT_TRUE(DB::IsLicensePurchased(0));
  EXPECT_EQ(DB::Cash(), 50);
  EXPECT_EQ(DB::Energy(), 100);
  EXPECT_EQ(DB::MopState(), 1);
  EXPECT_EQ(DB::MopUsedCount(), 0);
  EXPECT_EQ(recorder->spawned, std::vector<game::ClotheDataType>{static_cast<game::ClotheDataType>(1)});
  // The stored key marks the grant as given, which is what keeps the second bar below from
  // granting again.
  EXPECT_TRUE(engine::Prefs().HasKey(DB::kFreeCurrencyKey));
  EXPECT_EQ(bar->storeLevelText->text(), "1");
  EXPECT_EQ(bar->energyText->text(), "100");
  EXPECT_EQ(bar->energyText->color, TopBarCanvas::kEnergyColor);
  EXPECT_EQ(bar->cashText->text(), "50.00");
  EXPECT_EQ(bar->storeLevelFill->fillAmount(), 0.0f);

  // The next day: the stored values show and nothing is granted again.
  DB::SetCash(12.5f, game::LedgerCause::TestGrant);
  // Cash, energy and fill are set to values the grant would not produce, so a second grant would
  // show up in the checks.
  DB::SetEnergy(7, game::LedgerCause::TestGrant);
  DB::SetStrLvlBar_Amount(0.4f);
  engine::Destroy(&bar->gameObject());
  StepFrames(1);
  bar = MakeTopBar();
  EXPECT_EQ(recorder->spawned.size(), 1u);
  EXPECT_EQ(DB::Cash(), 12.5f);
  EXPECT_EQ(bar->cashText->text(), "12.50");
  EXPECT_EQ(bar->energyText->text(), "7");
  EXPECT_FLOAT_EQ(bar->storeLevelFill->fillAmount(), 0.4f);
}

TEST_F(StoreLevel, EnergyTurnsRedAtThirty) {
  TopBarCanvas* bar = MakeTopBar();
  DB::SetEnergy(31, game::LedgerCause::TestGrant);
  EXPECT_EQ(bar->energyText->color, TopBarCanvas::kEnergyColor);
  // The limit is inclusive: 31 keeps the normal colour and 30 turns red. Colour and text change
  // within the setter call, with no frame in between.
  DB::SetEnergy(30, game::LedgerCause::TestGrant);
  EXPECT_EQ(bar->energyText->text(), "30");
  EXPECT_EQ(bar->energyText->color, TopBarCanvas::kLowEnergyColor);
  DB::SetCash(1234.567f, game::LedgerCause::TestGrant);
  EXPECT_EQ(bar->cashText->text(), "1234.57");
}

TEST_F(StoreLevel, TheBarAnimatesToFullThenEmptiesAndThePopupShows) {
  TopBarCanvas* bar = MakeTopBar();
  for (int i = 0; i < 9; ++i) StoreLevelBar::AdvanceStoreLevelBar();
  // A second is enough for the running animation to settle at 0.9, so the next customer starts
  // from a still bar.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(bar->storeLevelFill->fillAmount(), 0.9f);
  EXPECT_FALSE(popup->activeSelf());

  StoreLevelBar::AdvanceStoreLevelBar();
  EXPECT_EQ(bar->storeLevelText->text(), "2") << "the label follows the level at once";
  // The stored fill is already back at 0, but the bar on screen first runs from 0.9 to 1.0. Two
  // frames catch it on the way, and the 0.2 s below are enough for it to finish, empty and open
  // the popup.
  StepFrames(2);
  EXPECT_GT(bar->storeLevelFill->fillAmount(), 0.9f);
  EXPECT_LT(bar->storeLevelFill->fillAmount(), 1.0f);
  EXPECT_FALSE(popup->activeSelf()) << "the popup waits for the bar";
  StepSeconds(0.2f);
  EXPECT_EQ(bar->storeLevelFill->fillAmount(), 0.0f);
  EXPECT_TRUE(popup->activeSelf());
}

TEST_F(StoreLevel, ASaleDuringTheAnimationRestartsItFromTheNewStart) {
  TopBarCanvas* bar = MakeTopBar();
  StoreLevelBar::AdvanceStoreLevelBar();  // 0 -> 0.1 over 0.1 s
  StepFrames(2);
  const float midway = bar->storeLevelFill->fillAmount();
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 0.1f);
  StoreLevelBar::AdvanceStoreLevelBar();  // 0.1 -> 0.2
  // The second sale's range begins at 0.1, so the fill jumps there from its midway value inside
  // the call and then runs on to 0.2. If the first animation kept going, the two would compete for
  // the same fill.
  EXPECT_FLOAT_EQ(bar->storeLevelFill->fillAmount(), 0.1f) << "restarted at the new start";
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(bar->storeLevelFill->fillAmount(), 0.2f);
}

}  // namespace
