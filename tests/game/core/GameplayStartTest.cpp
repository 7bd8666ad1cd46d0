/*
 * Checks what the gameplay manager does when its scene starts: it resets speed and daily counters
 * on waking, then creates the interface, the surroundings, the player and the other managers from
 * templates in a fixed order. The fixture registers each template with a recorder that notes the
 * paths built, along with a scene holding just a container, a spawn point and the manager. The
 * tests load that scene and compare the recorded paths and the manager's handles. Others cover
 * missing templates, a reload, and the effect of customization on the shop canvas and the player's
 * controls.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayCanvasManager.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/core/LoadingManager.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_ControlsCanvas.h"
#include "game/player/Pl_Manager.h"
#include "game/player/Pl_UIManager.h"
#include "engine/ui/TouchControls.h"
#include "tests/support/TemplateRecorder.h"
#include "tests/support/TestWorld.h"

namespace {

using game::DB;
using game::GameplayManager;

// Compared as a whole and in this order, so adding, dropping or moving a creation step in the
// manager means changing this list as well.
const char* const kStartOrder[] = {
    "Gameplay/Hud/UI/HudCanvas",
    "Gameplay/UI/ShopCanvas",
    "Gameplay/UI/TopBarCanvas",
    "Gameplay/UI/SettingCanvas",
    "Gameplay/Environment/Environment",
    "Gameplay/Player/Player",
    "Gameplay/UI/Tutorial/TutorialManager",
    "Gameplay/UI/GenericCanvas",
    "Gameplay/Hud/HudManager",
    "Gameplay/UI/Delivery/DeliveryManager",
    "Gameplay/Customization/Customization",
    "UI/Loading/Managers/LoadingManager",
};
constexpr const char* kScene = "StartTestScene";

class GameplayStart : public testing_support::TestWorld {
 protected:
  GameplayStart() {
    for (const char* path : kStartOrder) templates.Add(path);
    // This path and the next are added again with a builder, because the manager's handles for
    // them point at components. On a bare object the loading manager and the canvas would not be
    // found.
    templates.Add("UI/Loading/Managers/LoadingManager",
                  [](engine::GameObject& o) { o.AddComponent<game::LoadingManager>(); });
    templates.Add("Gameplay/UI/GenericCanvas",
                  [](engine::GameObject& o) { o.AddComponent<game::GameplayCanvasManager>(); });
    engine::SceneManager::Register(kScene, [](engine::World& world) {
      engine::GameObject* container = world.CreateObject("UIContainer");
      engine::GameObject* spawn = world.CreateObject("Spawn");
      // Away from the origin, so that a player left at the default position is not mistaken for
      // one placed at the spawn point.
      spawn->transform().SetPosition({1, 0, 2});
      engine::GameObject* root = world.CreateObject("GameplayManager");
      root->AddComponent<game::GameplayUIManager>()->uiContainer.Reset(container);
      root->AddComponent<GameplayManager>()->playerSpawnPoint.Reset(spawn);
    });
  }

  // Finds the manager by asking the hub, so the result is null when no manager has subscribed to
  // answer.
  GameplayManager* StartScene() {
    world().LoadScene(kScene);
    StepFrames(2);  // the load, then the manager's start
    return game::EventsManager::DoFireGetGameplayManager();
  }

  // Its list of built paths keeps growing across scene loads within a test, so a test that starts
  // the scene more than once has to clear it or count.
  testing_support::TemplateRecorder templates;
};

TEST_F(GameplayStart, WakingResetsSpeedFrameRateAndTheDaysCounters) {
  // Speed, frame rate and both counters are first moved away from the values expected later, so
  // that each reset can be seen.
  engine::Time::SetTimeScale(1.5f);
  engine::Application::targetFrameRate = 30;
  DB::SetTotalCustomers(7);
  DB::CustomersInShop = 4;
  engine::GameObject* root = world().CreateObject("GameplayManager");
  root->AddComponent<GameplayManager>();
  // No frame has been stepped since the component was added, so the resets must happen as it wakes
  // and not at its later start.
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(engine::Application::targetFrameRate, 60);
  EXPECT_EQ(DB::TotalCustomers(), 0);
  EXPECT_EQ(DB::CustomersInShop, 0);
}

TEST_F(GameplayStart, CreatesEverythingInOrderWithTheHiddenOnesHidden) {
  // At step 0 the tutorial is running, so its manager belongs in the list. From step 17 on, the
  // list would be one path shorter.
  DB::SetTutorialStep(0);
  GameplayManager* manager = StartScene();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(templates.built, std::vector<std::string>(std::begin(kStartOrder), std::end(kStartOrder)));

  game::GameplayUIManager& ui = *manager->uiManager;
  for (engine::GameObject* canvas : {ui.hudCanvas.get(), ui.shopCanvas.get(), ui.topBarCanvas.get(),
                                     ui.settingCanvas.get(), ui.genCanvasObject.get()}) {
    // Stops the test on an empty handle, because the next line goes through the pointer.
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->transform().parent(), &ui.uiContainer->transform());
  }
  EXPECT_FALSE(ui.shopCanvas->activeSelf());
  EXPECT_FALSE(ui.settingCanvas->activeSelf());
  EXPECT_TRUE(ui.topBarCanvas->activeSelf());
  EXPECT_NE(ui.genCanvas.get(), nullptr);
  EXPECT_FALSE(manager->customization->activeSelf());
  EXPECT_EQ(manager->player->transform().position(), (engine::Vec3{1, 0, 2}));
  EXPECT_NE(manager->loadingManager.get(), nullptr);
}

TEST_F(GameplayStart, TheTutorialManagerExistsOnlyWhileTheTutorialRuns) {
  // 16 is the last step that still has a tutorial manager and 17 the first without one; 0 and 40
  // lie well inside each side.
  const struct {
    int step;
    bool created;
  } cases[] = {{0, true}, {16, true}, {17, false}, {40, false}};
  for (const auto& c : cases) {
    templates.built.clear();
    DB::SetTutorialStep(c.step);
    GameplayManager* manager = StartScene();
    // Tells whether the template was built at all. The handle is checked as well, since a manager
    // could build the object and fail to keep it.
    const bool looked = std::find(templates.built.begin(), templates.built.end(),
                                  "Gameplay/UI/Tutorial/TutorialManager") != templates.built.end();
    EXPECT_EQ(looked, c.created) << "step " << c.step;
    EXPECT_EQ(static_cast<bool>(manager->tutorialManager), c.created) << "step " << c.step;
  }
}

TEST_F(GameplayStart, MissingTemplatesCreateNothingAndTheStartGoesOn) {
  engine::Resources::Unregister("Gameplay/Environment/Environment");
  // A fresh save is at tutorial step 0, so the manager would otherwise create this one.
  engine::Resources::Unregister("Gameplay/UI/Tutorial/TutorialManager");
  GameplayManager* manager = StartScene();
  EXPECT_FALSE(manager->environment);
  EXPECT_FALSE(manager->tutorialManager);
  // Delivery and loading come after the two missing templates in the order, so finding them shows
  // that the start did not stop halfway.
  EXPECT_TRUE(manager->deliveryManager);
  EXPECT_TRUE(manager->loadingManager);
}

TEST_F(GameplayStart, ASecondStartReusesTheSurvivingLoadingManager) {
  GameplayManager* first = StartScene();
  game::LoadingManager* loading = first->loadingManager.get();
  ASSERT_NE(loading, nullptr);
  StepFrames(1);  // the loading manager starts and marks itself to survive
  first->ReloadScene();
  StepFrames(2);
  GameplayManager* second = game::EventsManager::DoFireGetGameplayManager();
  ASSERT_NE(second, nullptr);
  // The first manager belonged to the old scene, so its pointer is used here only as an address
  // and must not be followed.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->loadingManager.get(), loading);
  // One build over both starts shows that the second start did not create another loading manager,
  // not even one thrown away later.
  EXPECT_EQ(std::count(templates.built.begin(), templates.built.end(), "UI/Loading/Managers/LoadingManager"),
            1);
  EXPECT_EQ(world().FindObjectsOfType<game::LoadingManager>().size(), 1u);
}

TEST_F(GameplayStart, CustomizationShowsAndHidesAndClosesTheShopCanvas) {
  GameplayManager* manager = StartScene();
  // The shop canvas is hidden after a start, so it has to be opened first for the closing to show.
  manager->uiManager->shopCanvas->SetActive(true);
  manager->CustomizationSetActive(true);
  EXPECT_TRUE(manager->customization->activeSelf());
  EXPECT_FALSE(manager->uiManager->shopCanvas->activeSelf());
  manager->CustomizationSetActive(false);
  EXPECT_FALSE(manager->customization->activeSelf());
}

TEST_F(GameplayStart, CustomizationHidesTheControlsOfAControllablePlayerOnly) {
  GameplayManager* manager = StartScene();
  // The recorded player template is a bare object, so a body with the manager, controller and
  // controls canvas is put together by hand and given to the gameplay manager below.
  engine::GameObject* body = world().CreateObject("Body");
  auto* player = body->AddComponent<game::Pl_Manager>();
  player->pl_Controller = body->AddComponent<game::Pl_Controller>();
  player->pl_UIManager = body->AddComponent<game::Pl_UIManager>();
  engine::GameObject* canvas = world().CreateObject("ControlsCanvas");
  player->pl_UIManager->controlsCanvas = canvas->AddComponent<game::Pl_ControlsCanvas>();
  manager->pl_Manager.Reset(player);
  StepFrames(1);
  // The first pass takes a player who can be controlled, whose controls must go away and come
  // back. In the second nothing may be hidden, because the player was not controllable to begin
  // with.
  for (const bool controllable : {true, false}) {
    SCOPED_TRACE(controllable);
    player->pl_Controller->isControllable = controllable;
    manager->CustomizationSetActive(true);
    EXPECT_EQ(canvas->activeSelf(), !controllable);
    EXPECT_EQ(engine::TouchControls::enabled(), !controllable);
    // Leaving customization must end with canvas and touch input both on in either pass. The
    // second pass depends on it, since it expects them to be on after entering.
    manager->CustomizationSetActive(false);
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_TRUE(engine::TouchControls::enabled());
  }
}

}  // namespace
