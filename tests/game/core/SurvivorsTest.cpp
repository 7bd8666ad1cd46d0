/*
 * Checks what outlives a change of scene or a new game. One test loads the same scene three times
 * and expects a single Testing object to remain. The other fills the save with progress and
 * settings, clears the progress and expects just the settings to be left.
 */
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/DB.h"
#include "game/core/MainMenu.h"
#include "game/core/Testing.h"
#include "tests/support/TestWorld.h"

namespace {

using game::DB;

class Survivors : public testing_support::TestWorld {};

TEST_F(Survivors, OnlyTheFirstTestingObjectIsKeptAcrossLoads) {
  engine::SceneManager::Register(
      "TestingScene", [](engine::World& w) { w.CreateObject("Testing")->AddComponent<game::Testing>(); });
  for (int day = 0; day < 3; ++day) {
    world().LoadScene("TestingScene");
    StepFrames(1);
  }
  EXPECT_EQ(world().FindObjectsOfType<game::Testing>().size(), 1u);
  EXPECT_NE(game::Testing::ins(), nullptr);
}

TEST_F(Survivors, ANewGameClearsProgressButKeepsTheSettings) {
  EXPECT_FALSE(game::MainMenu::HasSave());
  engine::Prefs().SetString(DB::kFreeCurrencyKey, "Free");
  DB::SetCash(120, game::LedgerCause::TestGrant);
  DB::SetStoreLevel(4);
  DB::PurchaseLicense(0);
  DB::SetTutorialStep(17);
  // The settings get values unlike those the progress checks expect after clearing, so a wipe of
  // everything would show up below.
  DB::SetMusicVolume(0.1f);
  DB::SetSensitivity(2);
  DB::SetLanguageID(8);
  DB::SetFirstLanguageSelection(1);
  EXPECT_TRUE(game::MainMenu::HasSave());

  // Cash, store level, licence and tutorial step have to read as on a fresh start, and HasSave()
  // has to turn false although the settings are still stored.
  game::MainMenu::ClearProgress();
  EXPECT_FALSE(game::MainMenu::HasSave());
  EXPECT_EQ(DB::Cash(), 0);
  EXPECT_EQ(DB::StoreLevel(), 0);
  EXPECT_FALSE(DB::IsLicensePurchased(0));
  EXPECT_EQ(DB::TutorialStep(), 0);
  EXPECT_EQ(DB::MusicVolume(), 0.1f);
  EXPECT_EQ(DB::Sensitivity(), 2);
  EXPECT_EQ(DB::LanguageID(), 8);
  EXPECT_EQ(DB::FirstLanguageSelection(), 1);
}

}  // namespace
