/*
 * Checks which controls the gameplay canvas shows in answer to hub events and button calls, up to
 * the steps that end a day. The fixture loads a small scene and builds a canvas with one hidden
 * child for each control; the tests raise an event or call a method and look at which children are
 * active. Ending the day reaches further, since it raises a save, sets the first-day flag and
 * reloads the scene after a delay. A listener on the save and a count of scene builds follow that
 * part.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayCanvasManager.h"
#include "game/core/GameplayManager.h"
#include "game/settings/SFX.h"
#include "tests/support/TestWorld.h"

namespace {

using game::DB;
namespace EventsManager = game::EventsManager;
using game::GameplayCanvasManager;

constexpr const char* kDayScene = "DayTestScene";
// Global because the scene builder below captures nothing. It outlives each test, so the fixture's
// constructor sets it back to 0.
int g_sceneBuilds = 0;

class GameplayCanvas : public testing_support::TestWorld {
 protected:
  GameplayCanvas() {
    g_sceneBuilds = 0;
    engine::SceneManager::Register(kDayScene, [](engine::World& world) {
      ++g_sceneBuilds;
      world.CreateObject("GameplayManager")->AddComponent<game::GameplayManager>();
    });
    world().LoadScene(kDayScene);
    // The load is carried out during a frame, so the canvas is created only after that frame has
    // passed.
    StepFrames(1);
    engine::GameObject* root = world().CreateObject("GenericCanvas");
    canvas = root->AddComponent<GameplayCanvasManager>();
    // The controls are attached after the component was added, so it cannot count on having them
    // while it is being enabled.
    for (auto* field : {&canvas->leaveCounterBtn, &canvas->cardPaymentUI, &canvas->cashPaymentUI,
                        &canvas->rotateLeft, &canvas->rotateRight, &canvas->placeStorageBtn,
                        &canvas->dayEndPanel, &canvas->okBtn, &canvas->dayEndBtn,
                        &canvas->nextDayLoadingPanel, &canvas->storeLevelPopup, &canvas->thiefAlarmPanel}) {
      engine::GameObject* child = world().CreateObject("Part", &root->transform());
      // All parts start hidden, so a visible one was switched on by what the test did.
      child->SetActive(false);
      field->Reset(child);
    }
  }

  static bool Shown(const GameplayCanvasManager::ObjectHandle& h) { return h->activeSelf(); }

  GameplayCanvasManager* canvas = nullptr;
};

TEST_F(GameplayCanvas, EventsShowAndHideTheirControls) {
  EventsManager::DOFireOnCheckoutCounterBtn(true);
  EXPECT_TRUE(Shown(canvas->leaveCounterBtn));
  EventsManager::DOFireOnCheckoutCounterBtn(false);
  EXPECT_FALSE(Shown(canvas->leaveCounterBtn));

  EventsManager::DoFireOnStoragePlaceInteract(true);
  EXPECT_TRUE(Shown(canvas->rotateLeft) && Shown(canvas->rotateRight));
  // The rotate buttons and the place button follow different events, so starting a placement must
  // leave the place button hidden.
  EXPECT_FALSE(Shown(canvas->placeStorageBtn));
  EventsManager::DoFireUpdatePlaceStorageUI(true);
  EXPECT_TRUE(Shown(canvas->placeStorageBtn));
  EventsManager::DoFireOnStoragePlaceInteract(false);
  EventsManager::DoFireUpdatePlaceStorageUI(false);
  EXPECT_FALSE(Shown(canvas->rotateLeft) || Shown(canvas->rotateRight) || Shown(canvas->placeStorageBtn));

  EventsManager::DOFireOnThiefUpdate(true);
  EXPECT_TRUE(Shown(canvas->thiefAlarmPanel));
  EventsManager::DOFireOnThiefUpdate(false);
  EXPECT_FALSE(Shown(canvas->thiefAlarmPanel));
}

TEST_F(GameplayCanvas, APaymentPanelOpensWithoutClosingTheOther) {
  EventsManager::DOFireOnEnablePaymentUI(game::PaymentMethod::Cash);
  EventsManager::DOFireOnEnablePaymentUI(game::PaymentMethod::Card);
  EXPECT_TRUE(Shown(canvas->cashPaymentUI));
  EXPECT_TRUE(Shown(canvas->cardPaymentUI));
}

TEST_F(GameplayCanvas, OkHidesTheDayEndPanelWithAClickButTheEndDayButtonStays) {
  engine::GameObject* sfxObject = world().CreateObject("SFX");
  for (int i = 0; i < 2; ++i)  // music, effects
    world().CreateObject("Source", &sfxObject->transform())->AddComponent<engine::AudioSource>();
  auto* sfx = sfxObject->AddComponent<game::SFX>();
  auto click = std::make_shared<engine::AudioClip>();
  // The audio system counts plays by clip name, so this has to match the name asked for at the end
  // of the test.
  click->name = "click_clip";
  click->samples.assign(100, 0.0f);
  sfx->click_clip = click;
  StepFrames(1);
  EventsManager::DOFireOnDayEnd();
  EXPECT_TRUE(Shown(canvas->dayEndPanel));
  EXPECT_TRUE(Shown(canvas->dayEndBtn));
  canvas->EndDayPanelDisable();
  EXPECT_FALSE(Shown(canvas->dayEndPanel));
  // Closing the panel does not end the day. The button stays because hiding it belongs to EndDay.
  EXPECT_TRUE(Shown(canvas->dayEndBtn));
  EXPECT_EQ(world().System<engine::AudioSystem>().PlayCount("click_clip"), 1);
}

// Records what the canvas looked like when the save went out.
struct SaveWatcher : engine::Component {
  // Must be set before a save is raised, since Saved goes through it without a check.
  GameplayCanvasManager* canvas = nullptr;
  std::vector<std::string> seen;
  void OnEnable() override { EventsManager::OnSaveGame.Add(this, &SaveWatcher::Saved); }
  void OnDisable() override { EventsManager::OnSaveGame.Remove(this, &SaveWatcher::Saved); }
  // Runs in the middle of EndDay and writes three entries for each save, so a second save would
  // make six and fail the comparison.
  void Saved() {
    seen.push_back(canvas->dayEndBtn->activeSelf() ? "button shown" : "button hidden");
    seen.push_back(canvas->nextDayLoadingPanel->activeSelf() ? "loading shown" : "loading hidden");
    seen.push_back("first day " + std::to_string(DB::FirstDay()));
  }
};

TEST_F(GameplayCanvas, EndingTheDayHidesTheButtonSavesMarksTheFirstDayAndReloadsLater) {
  auto* watcher = world().CreateObject("Watcher")->AddComponent<SaveWatcher>();
  watcher->canvas = canvas;
  EventsManager::DOFireOnDayEnd();
  canvas->EndDay();
  // The button is already hidden and the loading panel shown when the save goes out, but the
  // first-day flag is still 0. It becomes 1 only after the save's listeners have run.
  EXPECT_EQ(watcher->seen, (std::vector<std::string>{"button hidden", "loading shown", "first day 0"}));
  EXPECT_EQ(DB::FirstDay(), 1);

  // The first step stops at 0.15 s, short of the 0.2 s delay, and the second brings the total to
  // 0.25 s. The count stands at 1 before the reload because the fixture loaded the scene once
  // itself.
  StepSeconds(0.15f);
  EXPECT_EQ(g_sceneBuilds, 1) << "reloaded before 0.2 s";
  StepSeconds(0.1f);
  EXPECT_EQ(g_sceneBuilds, 2);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kDayScene);
}

TEST_F(GameplayCanvas, ALaterDayKeepsTheFirstDayFlag) {
  // The flag is already set, so an EndDay that added to it instead of setting it would leave 2.
  DB::SetFirstDay(1);
  canvas->EndDay();
  EXPECT_EQ(DB::FirstDay(), 1);
}

TEST_F(GameplayCanvas, TheLevelUpPopupShowsAndContinueHidesIt) {
  // The method is called directly, so this covers the popup itself and not the event that may lead
  // to it.
  canvas->StoreLevelUpdate();
  EXPECT_TRUE(Shown(canvas->storeLevelPopup));
  canvas->OnStoreLevelContBtnTapped();
  EXPECT_FALSE(Shown(canvas->storeLevelPopup));
}

}  // namespace
