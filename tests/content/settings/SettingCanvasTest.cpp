#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchControls.h"
#include "game/core/DB.h"
#include "game/core/MainMenu.h"
#include "game/localization/ChooseLanguage.h"
#include "game/player/Pl_ControlsCanvas.h"
#include "game/settings/SFX.h"
#include "game/settings/ShopMusic.h"
#include "tests/engine/prefs/PrefsFixture.h"
#include "tests/support/GameplayWorld.h"

namespace {

using game::DB;

class SettingCanvas : public testing_support::GameplayWorld {
 protected:
  ~SettingCanvas() override { engine::Screen::SetRenderScale(1); }  // the engine's, shared by later tests
  void Open() {
    driver.Tap("TopBarCanvas/SettingsBtn");
    StepFrames(1);
  }
  void Slide(const char* slider, float value) {
    EXPECT_TRUE(driver.DragSlider(std::string("SettingsPanel/") + slider, value)) << slider;
  }
  std::string Shown(const char* label) {
    engine::GameObject* o = driver.Find(std::string("SettingsPanel/") + label);
    return o ? o->GetComponent<engine::Text>()->text() : "<missing>";
  }
  // A fresh store is a new player's: the tutorial's panels would cover the settings.
  static void SkipTheTutorial() { DB::SetTutorialStep(game::GameplayManager::kLastTutorialStep + 1); }
  float LastVolume(const char* clip) {
    const engine::PlayRecord* r = world().System<engine::AudioSystem>().LastPlayed(clip);
    return r ? r->volume : -1;
  }
};

TEST_F(SettingCanvas, TheSlidersDriveBothMusicSourcesTheEffectsAndTheLook) {
  auto* music = world().FindObjectOfType<game::ShopMusic>();
  ASSERT_TRUE(music && music->source && game::SFX::ins && game::SFX::ins->Source_bg);
  auto* controls = world().FindObjectOfType<game::Pl_ControlsCanvas>();
  ASSERT_TRUE(controls && controls->touchPad);
  Open();
  ASSERT_NE(driver.Find("SettingsPanel"), nullptr);

  Slide("MusicSlider", 0);
  EXPECT_FLOAT_EQ(music->source->volume(), 0);
  EXPECT_FLOAT_EQ(game::SFX::ins->Source_bg->volume(), 0);
  EXPECT_EQ(Shown("MusicValue"), "0%");

  Slide("SensitivitySlider", 2.5f);
  EXPECT_NEAR(controls->touchPad->sensitivity, 2.5f, 0.01f);
  EXPECT_EQ(Shown("SensitivityValue"), "2.5");

  Slide("SfxSlider", 0.5f);
  driver.Tap("SettingsPanel/CloseBtn");
  EXPECT_NEAR(LastVolume("click_clip"), 0.5f, 0.01f);  // the close's own click, at the new volume
  EXPECT_EQ(driver.Find("SettingsPanel"), nullptr) << "closed";
  EXPECT_FLOAT_EQ(DB::MusicVolume(), 0);
  EXPECT_NEAR(DB::Sensitivity(), 2.5f, 0.01f);
}

// The canvas opens on what is stored, a value out of a slider's range brought into it and
// stored so; the music follows the stored volume, not the source's own.
TEST_F(SettingCanvas, OpensOnTheStoredValuesBroughtIntoRange) {
  engine::Prefs().SetFloat("musicVolume", 0.2f);
  engine::Prefs().SetFloat("sfxVolume", 7);
  engine::Prefs().SetFloat("sensitivity", -1);
  Open();
  EXPECT_EQ(Shown("MusicValue"), "20%");
  EXPECT_EQ(Shown("SfxValue"), "100%");
  EXPECT_EQ(Shown("SensitivityValue"), "0.2");
  EXPECT_FLOAT_EQ(DB::SfxVolume(), 1);
  EXPECT_FLOAT_EQ(DB::Sensitivity(), 0.2f);
  EXPECT_FLOAT_EQ(world().FindObjectOfType<game::ShopMusic>()->source->volume(), 0.2f);
}

TEST_F(SettingCanvas, TheGraphicsRowSwitchesTheSunsShadowsAndTheFrameRateAtOnce) {
  engine::Light* sun = engine::Light::sun();
  ASSERT_TRUE(sun);
  EXPECT_TRUE(sun->shadows);
  EXPECT_EQ(engine::Application::targetFrameRate, DB::kFullFrameRate);
  Open();
  driver.Tap("SettingsPanel/ShadowsBtn");
  driver.Tap("SettingsPanel/FrameRateBtn");
  EXPECT_FALSE(sun->shadows);
  EXPECT_EQ(engine::Application::targetFrameRate, DB::kLowFrameRate);
  EXPECT_EQ(Shown("ShadowsBtn/Label"), "Off");
  EXPECT_EQ(Shown("FrameRateBtn/Label"), "30 FPS");

  // The next day's scene starts with them.
  world().LoadScene("Gameplay");
  StepFrames(kStartFrames);
  ASSERT_TRUE(engine::Light::sun());
  EXPECT_FALSE(engine::Light::sun()->shadows);
  EXPECT_EQ(engine::Application::targetFrameRate, DB::kLowFrameRate);
  Open();
  driver.Tap("SettingsPanel/ShadowsBtn");
  EXPECT_TRUE(engine::Light::sun()->shadows);
  engine::Application::targetFrameRate = DB::kFullFrameRate;  // the engine's, shared by later tests
}

// The render scale follows the slider at once in whole per cents, is kept by the saved store
// through a restart (the title's scene already draws at it) and by a new game.
TEST_F(SettingCanvas, TheRenderScaleAppliesAtOnceAndSurvivesARestart) {
  prefs_test::TempFolder folder;
  engine::SetPrefs(engine::SqlitePrefsStore::Open(folder.path()));
  SkipTheTutorial();
  world().LoadScene("Gameplay");
  StepFrames(kStartFrames);
  EXPECT_FLOAT_EQ(engine::Screen::renderScale(), 1);
  Open();
  EXPECT_EQ(Shown("RenderScaleValue"), "100%");
  Slide("RenderScaleSlider", 70);
  EXPECT_EQ(Shown("RenderScaleValue"), "70%");
  EXPECT_FLOAT_EQ(engine::Screen::renderScale(), 0.7f) << "applied while the settings are open";
  driver.Tap("SettingsPanel/CloseBtn");
  engine::SetPrefs(nullptr);  // the game is closed: the store commits

  engine::Screen::SetRenderScale(1);  // a new run starts at full size
  engine::SetPrefs(engine::SqlitePrefsStore::Open(folder.path()));
  world().LoadScene("Menu");
  StepFrames(3);
  EXPECT_FLOAT_EQ(engine::Screen::renderScale(), 0.7f) << "the title's scene";
  game::MainMenu::ClearProgress();  // a new game keeps the settings
  SkipTheTutorial();
  world().LoadScene("Gameplay");
  StepFrames(kStartFrames);
  EXPECT_FLOAT_EQ(engine::Screen::renderScale(), 0.7f);
  Open();
  EXPECT_EQ(Shown("RenderScaleValue"), "70%");
  engine::SetPrefs(nullptr);
}

// A damaged stored render scale is logged and the scene is drawn at full size; nothing else of
// the settings is lost.
TEST_F(SettingCanvas, ABadStoredRenderScaleFallsBackToFullSizeWithALogLine) {
  struct Case {
    const char* name;
    void (*store)();
  };
  const Case cases[] = {
      {"below the range", [] { engine::Prefs().SetInt("renderScale", 20); }},
      {"above the range", [] { engine::Prefs().SetInt("renderScale", 400); }},
      {"zero", [] { engine::Prefs().SetInt("renderScale", 0); }},
      {"a float", [] { engine::Prefs().SetFloat("renderScale", 0.75f); }},
      {"a text", [] { engine::Prefs().SetString("renderScale", "75%"); }},
  };
  for (const Case& c : cases) {
    std::vector<std::string> warnings;
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    engine::Screen::SetRenderScale(0.6f);
    DB::SetSensitivity(2);
    c.store();
    world().LoadScene("Gameplay");
    StepFrames(kStartFrames);
    Open();
    engine::Log::SetSink(previous);
    EXPECT_FLOAT_EQ(engine::Screen::renderScale(), 1) << c.name;
    EXPECT_EQ(Shown("RenderScaleValue"), "100%") << c.name;
    EXPECT_EQ(Shown("SensitivityValue"), "2.0") << c.name;
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("render scale") != std::string::npos; }))
        << c.name;
  }
}

// In Arabic the rows read from the right (caption, slider, value) and a slider fills from the
// right, while the joystick keeps its place; back in English all is as designed.
TEST_F(SettingCanvas, InArabicTheRowsReadFromTheRight) {
  auto* joystick = world().FindObjectOfType<engine::Joystick>();
  ASSERT_TRUE(joystick);
  const auto x = [](engine::GameObject& o) { return engine::RectOf(o).screenRect().x; };
  const auto at = [&](const char* name) { return x(*driver.Find(std::string("SettingsPanel/") + name)); };
  const float joystickX = x(joystick->gameObject());
  Open();
  EXPECT_LT(at("MusicCaption"), at("MusicSlider"));
  EXPECT_LT(at("MusicSlider"), at("MusicValue"));

  game::ChooseLanguage(game::Languages::Arabic);
  StepFrames(1);
  EXPECT_GT(at("MusicCaption"), at("MusicSlider"));
  EXPECT_GT(at("MusicSlider"), at("MusicValue"));
  EXPECT_FLOAT_EQ(x(joystick->gameObject()), joystickX);
  Slide("MusicSlider", 0.2f);
  EXPECT_NEAR(DB::MusicVolume(), 0.2f, 0.01f);
  EXPECT_EQ(Shown("MusicValue"), "20%");

  game::ChooseLanguage(game::Languages::English);
  StepFrames(1);
  EXPECT_LT(at("MusicCaption"), at("MusicSlider"));
}

// A cap stored that the game does not offer reads as the full frame rate.
class StoredFrameRateCap : public testing_support::TestWorld {};

TEST_F(StoredFrameRateCap, OnlyTheOfferedCapsAreKept) {
  for (const auto& [stored, read] :
       std::initializer_list<std::pair<int, int>>{{30, 30}, {60, 60}, {144, 60}, {0, 60}, {-30, 60}}) {
    engine::Prefs().SetInt("frameRateCap", stored);
    EXPECT_EQ(DB::FrameRateCap(), read) << stored;
  }
}

}  // namespace
