/*
 * Steps the loading screen, the manager that opens it and the debug logger through a test world,
 * frame by frame. Screens built by MakeScreen fill a bar by a fixed step per frame and, one frame
 * after it is full, either load their scene or hide themselves. The LoadingFlow tests start one
 * level higher: the manager creates a canvas from a template and names the scene its screen has to
 * load. The DebugLog tests catch log lines in a vector, to see which messages get through and that
 * repeated scene loads leave one logger.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Debugger.h"
#include "game/core/EventsManager.h"
#include "game/core/Loading.h"
#include "game/core/LoadingCanvas.h"
#include "game/core/LoadingManager.h"
#include "game/core/TextTables.h"
#include "game/localization/ChooseLanguage.h"
#include "tests/support/TemplateRecorder.h"
#include "tests/support/TestWorld.h"

namespace {

namespace EventsManager = game::EventsManager;
using game::Loading;

class LoadingScreen : public testing_support::TestWorld {
 protected:
  // Builds a screen with its own labels and bar. With the default fillSpeed of 50 the bar gains 50
  // * 0.02 / 100 = 0.01 a frame.
  Loading* MakeScreen(int tips, bool loadScene, float fillSpeed = 50) {
    engine::GameObject* screen = world().CreateObject("LoadingScreen");
    // The screen stays inactive until its fields are set, because showing it is what picks the tip
    // and fills in the labels; activated earlier, it would find no tips and no labels.
    screen->SetActive(false);
    auto* loading = screen->AddComponent<Loading>();
    for (int i = 0; i < tips; ++i) loading->instructions.push_back("tip " + std::to_string(i));
    loading->loadScene = loadScene;
    loading->SceneToLoad = "LoadingTarget";
    loading->fillSpeed = fillSpeed;
    auto label = [&](const char* name) {
      return engine::Handle<engine::Text>(
          engine::NewUiObject(name, &screen->transform())->AddComponent<engine::Text>());
    };
    loading->versionTxt = label("Version");
    loading->instructText = label("Tip");
    loading->loadingTxt = label("Percent");
    loading->loadingSlider.Reset(
        engine::NewUiObject("Bar", &screen->transform())->AddComponent<engine::Slider>());
    screen->SetActive(true);
    return loading;
  }
  // Steps until the bar is full, at most a little over the expected 99 frames.
  int FramesToFill(const Loading& loading) {
    int frames = 0;
    // The cap of 110 ends the loop even if the bar never fills, so such a fault shows as a failed
    // expectation and not as a hanging test.
    while (loading.filling && frames < 110) {
      StepFrames(1);
      ++frames;
    }
    return frames;
  }
};

// A new screen per seed gives 200 independent picks. With 10 tips the pick covers 10 - 2 = 8
// indices, so 0 to 7 must all turn up and 8 and 9 must not.
TEST_F(LoadingScreen, ShowsTheVersionAndNeverOneOfTheLastTwoTips) {
  std::set<int> shown;
  for (int seed = 0; seed < 200; ++seed) {
    engine::Random::Seed(seed);
    Loading* loading = MakeScreen(10, false);
    shown.insert(loading->insNumber);
    EXPECT_EQ(loading->instructText->text(),
              "<color=#D95C40>Tip:</color> tip " + std::to_string(loading->insNumber));
    EXPECT_EQ(loading->versionTxt->text(), "v" + engine::Application::version);
    engine::Destroy(&loading->gameObject());
  }
  EXPECT_EQ(shown, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// The tip and its caption show in the player's language, and follow a change of it while shown;
// a tip the table lacks shows as it is.
TEST_F(LoadingScreen, TheTipShowsInThePlayersLanguage) {
  // Makes a table entry whose text tells its language: slot 0 holds the plain English, the others
  // the English plus "#" and the slot number, so "tip 0" in slot 8 reads "tip 0#8".
  const auto entry = [](int number, const std::string& english) {
    game::LevelsTransData e{number, {}};
    for (int l = 0; l < game::kLanguageCount; ++l)
      e.translations[static_cast<size_t>(l)] = english + "#" + std::to_string(l);
    e.translations[0] = english;
    return e;
  };
  auto tables = std::make_shared<game::RuntimeLanguageUpdater>();
  tables->languageDataSO = game::LanguageDataSO({entry(24, "Tip:")});
  tables->loadingTipsDataSO = game::LanguageDataSO({entry(1, "tip 0"), entry(2, "tip 1"), entry(3, "tip 2")});
  game::RuntimeLanguageUpdater::Install(std::move(tables));
  game::ChooseLanguage(game::Languages::Thai);
  Loading* loading = MakeScreen(3, false);  // the first tip is the only one shown
  EXPECT_EQ(loading->instructText->text(), "<color=#D95C40>Tip:#8</color> tip 0#8");
  game::ChooseLanguage(game::Languages::Arabic);
  EXPECT_EQ(loading->instructText->text(), "<color=#D95C40>Tip:#1</color> tip 0#1");
  // Hiding and showing the screen again makes it read instructions[0] anew. The new text is in no
  // table, so it appears unchanged while the caption is still translated.
  loading->gameObject().SetActive(false);
  loading->instructions[0] = "a tip of its own";
  loading->gameObject().SetActive(true);
  EXPECT_EQ(loading->instructText->text(), "<color=#D95C40>Tip:#1</color> a tip of its own");
  // The installed tables are shared by the whole program, so they are taken out again to keep
  // later tests from seeing them.
  game::RuntimeLanguageUpdater::Install(nullptr);
}

TEST_F(LoadingScreen, TheBarGrowsByTheSameStepWhateverTheFrameLength) {
  engine::Time::SetTimeScale(0.5f);
  Loading* loading = MakeScreen(3, false, 10);
  EXPECT_EQ(engine::Time::timeScale(), 1) << "showing the screen resets the game speed";
  // 10 * 0.02 / 100 = 0.002 a frame, whether the frame lasts 1/120 or 0.2 seconds. After three
  // frames progress is 0.006, which the label shows as 1% and not as 0%.
  const float step = 10 * (0.02f / 100);
  const float frames[] = {1 / 60.0f, 0.2f, 1 / 120.0f};
  for (int i = 0; i < 3; ++i) {
    world().Step(frames[i]);
    EXPECT_NEAR(loading->progress, step * (i + 1), 1e-6f);
    EXPECT_NEAR(loading->loadingSlider->value(), step * (i + 1), 1e-6f);
  }
  EXPECT_EQ(loading->loadingTxt->text(), "1%");
}

TEST_F(LoadingScreen, WithoutASceneToLoadItHidesItselfOnceFull) {
  Loading* loading = MakeScreen(3, false);
  engine::GameObject& screen = loading->gameObject();
  EXPECT_NEAR(FramesToFill(*loading), 99, 1);  // 0.01 a frame up to 0.99, give or take rounding
  EXPECT_TRUE(screen.activeSelf());
  // Filling ends in one frame and the screen acts on it in the next, hence the extra step between
  // the two checks of activeSelf().
  StepFrames(1);
  EXPECT_TRUE(loading->isSceneLoading);
  EXPECT_FALSE(screen.activeSelf());
}

TEST_F(LoadingScreen, LoadsItsSceneOnceFull) {
  int builds = 0;
  engine::SceneManager::Register("LoadingTarget", [&builds](engine::World&) { ++builds; });
  Loading* loading = MakeScreen(3, true);
  FramesToFill(*loading);
  // A full bar alone loads nothing; the load comes with the next frame. The five frames at the end
  // show that the scene is not built a second time.
  EXPECT_EQ(builds, 0);
  StepFrames(1);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingTarget");
  StepFrames(5);
  EXPECT_EQ(builds, 1);
}

class LoadingFlow : public testing_support::TestWorld {
 protected:
  LoadingFlow() {
    templates.Add("UI/Loading/LoadingCanvas", [](engine::GameObject& root) {
      auto* canvas = root.AddComponent<game::LoadingCanvas>();
      engine::GameObject* screen = engine::World::Current().CreateObject("Screen", &root.transform());
      // Three tips are the fewest that leave one to pick, as the last two are never shown.
      screen->AddComponent<Loading>()->instructions = {"a", "b", "c"};
      screen->SetActive(false);
      canvas->screen.Reset(screen);
    });
    manager = world().CreateObject("LoadingManager")->AddComponent<game::LoadingManager>();
    manager->loadingDuration = 2.5f;
  }
  testing_support::TemplateRecorder templates;
  game::LoadingManager* manager = nullptr;
};

TEST_F(LoadingFlow, StartingGameplayCreatesTheCanvasOnceAndShowsItForTheScene) {
  manager->StartGameplay();
  ASSERT_TRUE(manager->loadingCanvas);
  EXPECT_EQ(manager->loadingCanvas->loadingDuration, 2.5f);
  engine::GameObject& screen = *manager->loadingCanvas->screen;
  EXPECT_TRUE(screen.activeSelf());
  EXPECT_EQ(screen.GetComponent<Loading>()->SceneToLoad, "Gameplay");
  // The second call must reuse the canvas: the same screen gets the new scene name, and the
  // template has still been built just once.
  manager->HomeScene();
  EXPECT_EQ(screen.GetComponent<Loading>()->SceneToLoad, "Menu");
  EXPECT_EQ(templates.built.size(), 1u);
}

TEST_F(LoadingFlow, AnswersTheLoadingManagerQueryWhileEnabled) {
  EXPECT_EQ(EventsManager::DoFireGetLoadingManager(), manager);
  manager->SetEnabled(false);
  EXPECT_EQ(EventsManager::DoFireGetLoadingManager(), nullptr);
}

// Diverts the log into lines for the length of one test. The sink captures this, so the destructor
// puts the previous sink back before lines is destroyed.
class DebugLog : public testing_support::TestWorld {
 protected:
  DebugLog() {
    previous_ =
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~DebugLog() override { engine::Log::SetSink(previous_); }
  std::vector<std::string> lines;

 private:
  engine::Log::Sink previous_;
};

TEST_F(DebugLog, MessagesReachTheLogOnlyWhileSwitchedOn) {
  auto* debugger = world().CreateObject("Debugger")->AddComponent<game::Debugger>();
  EventsManager::DoFireOnDebug("quiet");
  debugger->enableDebug = true;
  EventsManager::DoFireOnDebug("heard");
  EXPECT_EQ(lines, std::vector<std::string>{"heard"});
}

// Each load builds another Debugger with its output switched on. If the later copy stayed and
// listened too, the message would be logged twice, so the single line checks more than the object
// count does.
TEST_F(DebugLog, OneDebuggerSurvivesSceneLoadsAndLaterCopiesGo) {
  engine::SceneManager::Register("DebuggerScene", [](engine::World& w) {
    w.CreateObject("Debugger")->AddComponent<game::Debugger>()->enableDebug = true;
  });
  world().LoadScene("DebuggerScene");
  StepFrames(2);
  world().LoadScene("DebuggerScene");
  StepFrames(2);
  EXPECT_EQ(world().FindObjectsOfType<game::Debugger>().size(), 1u);
  EventsManager::DoFireOnDebug("once");
  EXPECT_EQ(lines, std::vector<std::string>{"once"});
}

}  // namespace
