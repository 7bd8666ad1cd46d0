/*
 * Drives the menu and shop canvases as a player would: scenes are loaded into a test world,
 * buttons are tapped by their path in the object tree, and the outcome is read back from captions,
 * from which objects exist and from the values stored in DB. The fixture registers the content
 * before a scene loads, and its Open helper then starts the scene, so options and stored values
 * that a scene reads while starting must be in place before that call. Events are fired by hand
 * through EventsManager where a test needs a certain moment of play, and small components made on
 * the spot listen for the answers.
 */
#include <string>

#include "content/Content.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayCanvasManager.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/core/events/CustomerEvents.h"
#include "game/stock/ClotheData.h"
#include "tests/support/FailingPrefsStore.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using game::DB;
namespace EventsManager = game::EventsManager;

class Canvases : public testing_support::TestWorld {
 protected:
  // Runs before the test body with `options` still at its defaults, so no way to quit is
  // registered. A test that needs other options has to change them and register again before it
  // loads a scene.
  Canvases() {
    std::string error;
    EXPECT_TRUE(content::RegisterAll(options, error)) << error;
  }
  // A shop past its very first start, where the language was asked for.
  void Open(const char* scene) {
    // Only a missing key is filled in, so a test that stored its own answer beforehand keeps it.
    // Without the flag the menu would open its language panel by itself.
    if (!engine::Prefs().HasKey("LanguageSelection")) DB::SetFirstLanguageSelection(1);
    world().LoadScene(scene);
    driver.Step(3);
  }
  // A path that leads nowhere gives "<missing>", so the comparison fails with a readable value
  // instead of following a null pointer. An object that is found must carry a Text.
  std::string Caption(const char* path) {
    engine::GameObject* label = driver.Find(path);
    return label ? label->GetComponent<engine::Text>()->text() : "<missing>";
  }

  content::ContentOptions options;
  testing_support::UiDriver driver{world()};
};

TEST_F(Canvases, PlayOnTheTitleScreenLoadsTheGameplay) {
  Open("Menu");
  EXPECT_EQ(Caption("MenuCanvas/PlayBtn/Label"), "Play");
  EXPECT_EQ(driver.Find("MenuCanvas/QuitBtn"), nullptr) << "no way to quit was given";
  driver.Tap("MenuCanvas/PlayBtn");
  EXPECT_NE(driver.Find("LoadingCanvas/LoadingScreen"), nullptr);
  // The bar's fill has the bar's height and reaches as far along it as the loading has come.
  driver.Step(30);
  engine::GameObject* bar = driver.Find("LoadingCanvas/LoadingScreen/ProgressBar");
  ASSERT_NE(bar, nullptr);
  const auto* progress = bar->GetComponent<engine::Slider>();
  const engine::UiRect& track = engine::RectOf(*bar).screenRect();
  const engine::UiRect& fill = progress->fillRect->screenRect();
  // The bar must have moved already, or an empty fill would pass the width check as well: at value
  // 0 both sides are 0. At 0.5 on a track 400 wide the fill has to be 200, give or take 1.
  EXPECT_GT(progress->value(), 0.1f);
  EXPECT_NEAR(fill.height, track.height, 0.5f);
  EXPECT_NEAR(fill.width, track.width * progress->value(), 1);
  StepSeconds(3);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Gameplay");
  EXPECT_EQ(driver.Find("LoadingCanvas"), nullptr);
}

TEST_F(Canvases, NewGameAsksFirstThenClearsTheProgressAndStarts) {
  // Progress is stored before the menu opens; with none stored, the same button reads "Play", as
  // in the test above.
  engine::Prefs().SetString(DB::kFreeCurrencyKey, "Free");
  DB::SetCash(300, game::LedgerCause::TestGrant);
  Open("Menu");
  EXPECT_EQ(Caption("MenuCanvas/PlayBtn/Label"), "Continue");
  driver.Tap("MenuCanvas/NewGameBtn");
  ASSERT_NE(driver.Find("MenuCanvas/ConfirmPanel"), nullptr);
  // Declining comes first, since it must leave the 300 untouched for the second round to clear.
  driver.Tap("MenuCanvas/ConfirmPanel/Box/NoBtn");
  EXPECT_EQ(driver.Find("MenuCanvas/ConfirmPanel"), nullptr);
  EXPECT_EQ(DB::Cash(), 300);

  driver.Tap("MenuCanvas/NewGameBtn");
  driver.Tap("MenuCanvas/ConfirmPanel/Box/YesBtn");
  EXPECT_EQ(DB::Cash(), 0);
  EXPECT_FALSE(engine::Prefs().HasKey(DB::kFreeCurrencyKey));
  StepSeconds(3);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Gameplay");
}

TEST_F(Canvases, QuitIsOfferedWhenTheApplicationCanQuit) {
  int quits = 0;
  // The constructor has registered the content without a quit callback, so one is set and the
  // content registered again before the menu is built. `quits` is captured by reference, so it has
  // to outlive the taps.
  options.quit = [&quits] { ++quits; };
  std::string error;
  ASSERT_TRUE(content::RegisterAll(options, error));
  Open("Menu");
  driver.Tap("MenuCanvas/QuitBtn");
  EXPECT_EQ(quits, 1);
}

TEST_F(Canvases, TheShopSaysOnItsMessageStripWhenProgressCannotBeSaved) {
  engine::SetPrefs(std::make_unique<testing_support::FailingPrefsStore>());  // the fixture restores its own
  Open("Gameplay");
  driver.Step(2);
  EXPECT_NE(driver.Find("GenericCanvas/InstructionStrip"), nullptr);
  EXPECT_EQ(Caption("GenericCanvas/InstructionStrip/Text"),
            "Progress cannot be saved in /home/player/.local/share/shopkeeper: database or disk is full");
}

TEST_F(Canvases, TheNoticeInPlaceOfTheGameShowsItsMessageAndQuits) {
  int quits = 0;
  // No scene is opened here: the notice puts its own canvas into the world and takes its own quit
  // callback, apart from the one in `options`.
  content::ShowNotice(world(), "the shop in /data is already open in another window", [&quits] { ++quits; });
  driver.Step(2);
  EXPECT_EQ(Caption("NoticeCanvas/Box/Message"), "the shop in /data is already open in another window");
  driver.Tap("NoticeCanvas/QuitBtn");
  EXPECT_EQ(quits, 1);
}

TEST_F(Canvases, TheThiefAlarmTakesNoTapsFromTheSceneBehindIt) {
  DB::SetTutorialStep(17);
  Open("Gameplay");
  EventsManager::DOFireOnThiefUpdate(true);
  driver.Step(1);
  engine::GameObject* alarm = driver.Find("GenericCanvas/ThiefAlarmPanel");
  ASSERT_NE(alarm, nullptr);
  // A hidden alarm would block nothing and let the loop below pass without proving anything.
  ASSERT_TRUE(alarm->activeInHierarchy());
  const engine::UiRect shown = alarm->GetComponent<engine::RectTransform>()->screenRect();
  for (const engine::Vec2 point : {shown.center(), engine::Vec2(shown.x + 10, shown.y + 10)}) {
    // Null means that no interface element stands between the tap and the scene. Another element
    // may be on top, but nothing from the alarm's own tree may be, neither at its centre nor 10
    // units in from its corner.
    engine::GameObject* top = engine::UiSystem::Get().SceneBlockerAt(point);
    EXPECT_TRUE(top == nullptr || !top->transform().IsChildOf(alarm->transform()))
        << "a tap on the till behind the alarm lands on " << top->name;
  }
}

TEST_F(Canvases, TheDayEndsThroughTheCanvasButtons) {
  DB::SetTutorialStep(17);
  Open("Gameplay");
  EventsManager::DOFireOnDayEnd();
  // The day's figures lie over the context buttons that share the bottom right of the screen.
  engine::Transform* canvas = &driver.Find("GenericCanvas")->transform();
  // Each button is forced on by itself, whatever the scene would show at this moment, and hidden
  // again at the end of its round so that it cannot affect the next.
  for (const char* button : {"PlaceBtn", "TakeBtn"}) {
    engine::GameObject& shown = canvas->Find(button)->gameObject();
    shown.SetActive(true);
    driver.Step(1);
    const engine::UiRect overlap = shown.GetComponent<engine::RectTransform>()->screenRect().Intersect(
        driver.Find("GenericCanvas/DayEndPanel")->GetComponent<engine::RectTransform>()->screenRect());
    // Without a real overlap the centre used below would not lie in both rectangles, and which of
    // the two is on top would go untested.
    ASSERT_GT(overlap.width, 0) << button;
    engine::GameObject* top = engine::UiSystem::Get().SceneBlockerAt(overlap.center());
    ASSERT_NE(top, nullptr) << button;
    EXPECT_TRUE(top->transform().IsChildOf(driver.Find("GenericCanvas/DayEndPanel")->transform()))
        << button << " is drawn over the day-end panel at " << top->name;
    shown.SetActive(false);
  }
  driver.Tap("GenericCanvas/DayEndPanel/OkBtn");
  EXPECT_EQ(driver.Find("GenericCanvas/DayEndPanel"), nullptr);
  int saves = 0;
  // A local class cannot use the function's variables, so the count is reached through a pointer.
  // Enabling only subscribes, so the pointer may be set after AddComponent, but it has to be set
  // before the first save event, as Saved follows it unchecked.
  struct Counter : engine::Component {
    int* saves = nullptr;
    void OnEnable() override { EventsManager::OnSaveGame.Add(this, &Counter::Saved); }
    // Undoes OnEnable, so the event is not left with a pointer to a component that is disabled or
    // gone with its scene.
    void OnDisable() override { EventsManager::OnSaveGame.Remove(this, &Counter::Saved); }
    void Saved() { ++*saves; }
  };
  world().CreateObject("SaveCounter")->AddComponent<Counter>()->saves = &saves;
  // Kept for its address alone: the scene it belongs to is replaced below, so it is compared and
  // not followed.
  game::GameplayManager* today = EventsManager::DoFireGetGameplayManager();
  driver.Tap("GenericCanvas/EndDayBtn");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(driver.Find("GenericCanvas/EndDayBtn"), nullptr);
  EXPECT_NE(driver.Find("GenericCanvas/NextDayLoadingPanel"), nullptr);
  StepSeconds(0.3f);
  EXPECT_NE(EventsManager::DoFireGetGameplayManager(), today) << "the next day is a fresh scene";
  EXPECT_EQ(DB::FirstDay(), 1);
}

TEST_F(Canvases, PlacingButtonsRaiseTheirEvents) {
  Open("Gameplay");
  struct Listener : engine::Component {
    // Collects one letter per event, so a single comparison checks kind, number and order: left,
    // right and place give "LRP".
    std::string heard;
    void OnEnable() override {
      EventsManager::OnStorageRotated.Add(this, &Listener::Rotated);
      EventsManager::OnStoragePlaced.Add(this, &Listener::Placed);
    }
    void OnDisable() override {
      EventsManager::OnStorageRotated.Remove(this, &Listener::Rotated);
      EventsManager::OnStoragePlaced.Remove(this, &Listener::Placed);
    }
    void Rotated(bool right) { heard += right ? "R" : "L"; }
    void Placed() { heard += "P"; }
  };
  auto* listener = world().CreateObject("Listener")->AddComponent<Listener>();
  // Both events are fired by hand, so the test need not handle a storage in the scene before it
  // taps the buttons.
  EventsManager::DoFireOnStoragePlaceInteract(true);
  EventsManager::DoFireUpdatePlaceStorageUI(true);
  driver.Tap("GenericCanvas/RotateLeftBtn");
  driver.Tap("GenericCanvas/RotateRightBtn");
  driver.Tap("GenericCanvas/PlaceStorageBtn");
  EXPECT_EQ(listener->heard, "LRP");
}

TEST_F(Canvases, ThePricePanelsBlockerKeepsTapsFromTheOtherControlsUntilConfirmed) {
  Open("Gameplay");
  int rotations = 0;
  struct Listener : engine::Component {
    int* count = nullptr;
    void OnEnable() override { EventsManager::OnStorageRotated.Add(this, &Listener::Rotated); }
    void OnDisable() override { EventsManager::OnStorageRotated.Remove(this, &Listener::Rotated); }
    // Either direction counts, as only the arrival of the tap matters here.
    void Rotated(bool) { ++*count; }
  };
  world().CreateObject("Listener")->AddComponent<Listener>()->count = &rotations;
  auto* shirt = world().CreateObject("Shirt")->AddComponent<game::ClotheData>();
  shirt->ClotheDataType = game::ClotheDataType::MensShirt1;
  // The panel is expected to show "Classic Oxford Shirt", so its title must not come from this
  // name.
  shirt->Name = "Shirt";
  EventsManager::DoFireOnStoragePlaceInteract(true);
  EventsManager::DOFireOnEditPrice(shirt);
  driver.Step(1);
  ASSERT_NE(driver.Find("PricePanel"), nullptr);
  EXPECT_EQ(Caption("PricePanel/ProductName"), "Classic Oxford Shirt");
  driver.Tap("GenericCanvas/RotateLeftBtn");
  EXPECT_EQ(rotations, 0) << "the blocker took the tap";
  driver.Tap("PricePanel/OkBtn");
  EXPECT_EQ(driver.Find("PricePanel"), nullptr);
  EXPECT_EQ(driver.Find("PriceBlocker"), nullptr);
  // The same tap as before, now counted: it shows that the earlier one failed because of the
  // blocker and not because the button could not be reached.
  driver.Tap("GenericCanvas/RotateLeftBtn");
  EXPECT_EQ(rotations, 1);
}

TEST_F(Canvases, TheLevelUpPopupShowsTheStoredLevel) {
  Open("Gameplay");
  // Stored after the scene has opened, so the popup has to show the level as it is now and not one
  // remembered from the start.
  DB::SetStoreLevel(7);
  game::GameplayManager* manager = EventsManager::DoFireGetGameplayManager();
  manager->uiManager->genCanvas->StoreLevelUpdate();
  EXPECT_EQ(Caption("GenericCanvas/StoreLevelPopup/Level"), "7");
  driver.Tap("GenericCanvas/StoreLevelPopup/ContinueBtn");
  EXPECT_EQ(driver.Find("GenericCanvas/StoreLevelPopup"), nullptr);
}

}  // namespace

namespace {

// The very first start asks for the language, once: a second start does not ask again, whether or
// not a language was confirmed; confirming stores it and every label follows.
TEST_F(Canvases, TheVeryFirstStartAsksForTheLanguageOnce) {
  // Loaded directly, because Open would mark the language question as already asked.
  world().LoadScene("Menu");
  driver.Step(3);
  ASSERT_NE(driver.Find("MenuCanvas/LanguagePanel"), nullptr) << "open by itself";
  world().LoadScene("Menu");  // a restart without confirming
  driver.Step(3);
  EXPECT_EQ(driver.Find("MenuCanvas/LanguagePanel"), nullptr);
  EXPECT_EQ(DB::LanguageID(), 0);

  // Puts the flag back to unasked, so that the next menu opens the panel again.
  DB::SetFirstLanguageSelection(0);
  world().LoadScene("Menu");
  driver.Step(3);
  driver.Tap("MenuCanvas/LanguagePanel/Box/Lang_Thai");
  // The mark has to leave English as it reaches Thai, so that the panel does not show both as
  // chosen.
  EXPECT_NE(driver.Find("MenuCanvas/LanguagePanel/Box/Lang_Thai/Mark"), nullptr);
  EXPECT_EQ(driver.Find("MenuCanvas/LanguagePanel/Box/Lang_English/Mark"), nullptr);
  EXPECT_EQ(DB::LanguageID(), 0) << "only marked until confirmed";
  driver.Tap("MenuCanvas/LanguagePanel/Box/OkBtn");
  EXPECT_EQ(DB::LanguageID(), 8);
  EXPECT_EQ(driver.Find("MenuCanvas/LanguagePanel"), nullptr);
  EXPECT_EQ(Caption("MenuCanvas/PlayBtn/Label"), "เล่น") << "the ninth translation";
  EXPECT_EQ(Caption("MenuCanvas/NewGameBtn/Label"), "เกมใหม่");
}

}  // namespace
