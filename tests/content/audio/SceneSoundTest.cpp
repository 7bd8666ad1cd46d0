/*
 * Plays through parts of the real game and reads from the audio system's record which clips were
 * played, how often and how loud. The record also holds sounds from setting up, so tests that
 * count clear it just before the action they are about. Only() fetches the one object of a type,
 * which also shows that a change of scene left no second sound player behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/Content.h"
#include "content/audio/SoundBank.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "game/core/EventsManager.h"
#include "game/player/Pl_Controller.h"
#include "game/premises/DoorItem.h"
#include "game/purchasing/TruckDelivery.h"
#include "game/settings/SFX.h"
#include "game/settings/ShopMusic.h"
#include "tests/support/GameplayWorld.h"

namespace {

using game::SFX;
namespace E = game::EventsManager;

class SceneSound : public testing_support::GameplayWorld {
 protected:
  engine::AudioSystem& audio() { return world().System<engine::AudioSystem>(); }
  template <class T>
  T* Only() {
    // More than one object is reported as a failure but the first is still returned; with none the
    // result is null, so callers check it before use.
    const auto all = world().FindObjectsOfType<T>();
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? nullptr : all.front();
  }
};

TEST_F(SceneSound, TheShopHasItsSoundPlayerFilledAndItsMusicPlaying) {
  SFX* sfx = Only<SFX>();
  ASSERT_NE(sfx, nullptr);
  EXPECT_EQ(SFX::ins.get(), sfx);
  for (const SFX::ClipSlot& slot : SFX::ClipSlots()) {
    // Each slot holds a pointer to a member of SFX, so one loop covers all the clip fields and a
    // newly listed slot is tested without a change here.
    ASSERT_TRUE(sfx->*slot.clip) << slot.name;
    EXPECT_EQ((sfx->*slot.clip)->name, slot.name);
  }
  ASSERT_TRUE(sfx->Source_clips);
  EXPECT_FALSE(sfx->Source_bg->isPlaying()) << "the shop music plays instead";

  game::ShopMusic* music = Only<game::ShopMusic>();
  ASSERT_NE(music, nullptr);
  ASSERT_TRUE(music->source);
  EXPECT_EQ(music->shopMusicClips.size(), content::kShopMusicTracks.size());
  EXPECT_TRUE(music->source->isPlaying());
  EXPECT_TRUE(music->source->loop);
  const auto& tracks = content::kShopMusicTracks;
  // Which of the tracks plays is left open; it only has to be one of them.
  EXPECT_NE(std::find(tracks.begin(), tracks.end(), music->source->clip->name), tracks.end());

  // The parts with sounds of their own have them.
  for (game::DoorItem* door : world().FindObjectsOfType<game::DoorItem>()) {
    EXPECT_TRUE(door->openSound && door->closeSound) << door->gameObject().name;
  }
  game::Pl_Controller* controller = Only<game::Pl_Controller>();
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(controller->rightFoodClip && controller->leftFoodClip);
}

TEST_F(SceneSound, ARefusedCardEntryPlaysTheWarning) {
  E::DOFireOnProductScanned(10);
  E::DOFireOnPaymentRecieved(game::PaymentMethod::Card);
  // Lets the bill and the card payment reach the panel before the record is cleared, so that their
  // own sounds are not counted.
  driver.Step();
  audio().ClearRecord();
  for (const char* key : {"Key_9", "Key_9", "OkayBtn"})
    driver.Tap(std::string("GenericCanvas/CardPaymentUI/") + key);
  const engine::PlayRecord* warning = audio().LastPlayed("warn_clip");
  ASSERT_NE(warning, nullptr) << "99 for a bill of 10 is refused";
  EXPECT_EQ(audio().PlayCount("warn_clip"), 1);
  EXPECT_TRUE(warning->oneShot);
  EXPECT_FLOAT_EQ(warning->volume, 0.8f);  // the default effect volume
  // One for each 9; the refused OkayBtn does not add a third.
  EXPECT_EQ(audio().PlayCount("cardBtn_clip"), 2);
}

TEST_F(SceneSound, TheTruckSoundsOnceForEachLoad) {
  game::TruckDelivery* truck = Only<game::TruckDelivery>();
  ASSERT_NE(truck, nullptr);
  truck->ThrowBoxes();  // the new game's first box
  audio().ClearRecord();
  // Three boxes put on one after another make a single load and so a single sound. Throwing them
  // off ends the load, and the next box brings the count to 2.
  for (int i = 0; i < 3; ++i) truck->AddToTruck(*world().CreateObject("Box" + std::to_string(i)));
  EXPECT_EQ(audio().PlayCount(content::kTruckSound), 1);
  truck->ThrowBoxes();
  truck->AddToTruck(*world().CreateObject("Box3"));
  EXPECT_EQ(audio().PlayCount(content::kTruckSound), 2);
}

TEST_F(SceneSound, TheMenuPlaysItsMusicUntilTheShopTakesOver) {
  world().LoadScene("Menu");
  StepFrames(3);
  // The Gameplay scene's own sound player must be gone by now, or Only() reports two.
  SFX* menu = Only<SFX>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(SFX::ins.get(), menu);
  ASSERT_TRUE(menu->Source_bg);
  EXPECT_TRUE(menu->Source_bg->isPlaying());
  EXPECT_EQ(menu->Source_bg->clip->name, content::kMenuMusic);
  EXPECT_TRUE(menu->click_clip);

  world().LoadScene("Gameplay");
  StepFrames(3);
  SFX* shop = Only<SFX>();
  EXPECT_EQ(SFX::ins.get(), shop);
  // The old pointer is only compared, not followed, as its object should have gone with the menu.
  EXPECT_NE(shop, menu);
  const auto& voices = audio().voices();
  // Looks at the voices still sounding, not at the record, which would keep the menu music even
  // after it stopped.
  EXPECT_TRUE(std::none_of(voices.begin(), voices.end(),
                           [](const engine::Voice& v) { return v.clip->name == content::kMenuMusic; }));
}

}  // namespace
