/*
 * Checks how effects and music follow the volumes stored in DB, and how their clips are chosen.
 * The fixture starts one sound player; tests then read either the audio system's record of played
 * clips or the volume of a source. Effects look the volume up at each Play, while music sources
 * are updated when the setting changes, as long as they are active. The rest covers the shared
 * player instance, the random music track and the filling of clip slots by name.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "game/core/DB.h"
#include "game/settings/SFX.h"
#include "game/settings/ShopMusic.h"
#include "tests/support/TestWorld.h"

namespace {

using game::DB;
using game::SFX;
using game::ShopMusic;

// Makes a silent clip. At 1000 samples a second the sample count equals the milliseconds: 0.2 s
// gives 200.
engine::AudioClipRef Clip(std::string name, float seconds = 0.2f) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = 1000;
  clip->samples.assign(static_cast<size_t>(seconds * 1000), 0.0f);
  return clip;
}

// An object with a source on each of its first children, as the sound player and the music have.
engine::GameObject* WithSources(const char* name, int children) {
  engine::GameObject* root = engine::NewObject(name);
  for (int i = 0; i < children; ++i)
    engine::NewObject("Source", &root->transform())->AddComponent<engine::AudioSource>();
  return root;
}

class Sound : public testing_support::TestWorld {
 protected:
  Sound() {
    sfx = WithSources("SFX", 2)->AddComponent<SFX>();
    sfx->click_clip = Clip("click_clip");
    sfx->warn_clip = Clip("warn_clip");
    StepFrames(1);
  }
  engine::AudioSystem& audio() { return world().System<engine::AudioSystem>(); }
  float LastVolume(const char* clip) {
    const engine::PlayRecord* r = audio().LastPlayed(clip);
    // No real volume is -1, so a clip that never played cannot be mistaken for one played silently
    // at 0.
    return r ? r->volume : -1;
  }
  SFX* sfx = nullptr;
};

TEST_F(Sound, EffectsPlayAtTheStoredVolumeReadAtEachCall) {
  ASSERT_EQ(SFX::ins.get(), sfx);
  SFX::ins->Play(SFX::ins->click_clip);
  EXPECT_FLOAT_EQ(LastVolume("click_clip"), 0.8f);  // the default effect volume
  DB::SetSfxVolume(0.5f);
  SFX::ins->Play(SFX::ins->click_clip);
  EXPECT_FLOAT_EQ(LastVolume("click_clip"), 0.5f);
  // A volume passed in replaces the stored one and is not multiplied by it: 0.3, not 0.3 * 0.5 =
  // 0.15.
  SFX::ins->Play(SFX::ins->warn_clip, 0.3f);
  EXPECT_FLOAT_EQ(LastVolume("warn_clip"), 0.3f);
  EXPECT_TRUE(audio().LastPlayed("warn_clip")->oneShot);
  EXPECT_EQ(audio().PlayCount("click_clip"), 2);

  // A clip that was never set plays nothing.
  SFX::ins->Play(SFX::ins->trash_clip);
  // Two clicks and one warning make three; the unset clip added no record.
  EXPECT_EQ(audio().played().size(), 3u);
}

TEST_F(Sound, FirstPlayerStaysTheOneUntilItIsGone) {
  SFX* second = WithSources("SFX2", 2)->AddComponent<SFX>();
  StepFrames(1);
  EXPECT_EQ(SFX::ins.get(), sfx);
  engine::Destroy(&sfx->gameObject());
  StepFrames(1);
  // The second player is still alive but does not move up, because the place is taken only when a
  // player starts.
  EXPECT_FALSE(SFX::ins);
  // A player starting later, with none live, takes over.
  SFX* third = WithSources("SFX3", 2)->AddComponent<SFX>();
  StepFrames(1);
  EXPECT_EQ(SFX::ins.get(), third);
  EXPECT_NE(second, third);
}

TEST_F(Sound, MusicSourcesFollowTheMusicVolume) {
  DB::SetMusicVolume(0.2f);
  engine::GameObject* musicObject = WithSources("ShopMusic", 1);
  auto* music = musicObject->AddComponent<ShopMusic>();
  // Set before the frame in which the music starts and picks its track; 5 s is long enough for it
  // to be still playing when checked.
  music->shopMusicClips = {Clip("Track", 5)};
  StepFrames(1);
  // The music starts at the stored volume; both sources follow a change at once.
  EXPECT_FLOAT_EQ(sfx->Source_bg->volume(), 0.2f);  // started before the change and followed it
  EXPECT_FLOAT_EQ(music->source->volume(), 0.2f);
  EXPECT_TRUE(music->source->isPlaying());
  DB::SetMusicVolume(0);
  EXPECT_FLOAT_EQ(sfx->Source_bg->volume(), 0);
  EXPECT_FLOAT_EQ(music->source->volume(), 0);
  // Effects keep their own volume.
  sfx->Play(sfx->click_clip);
  EXPECT_FLOAT_EQ(LastVolume("click_clip"), 0.8f);

  // Switched off, a music source no longer follows.
  musicObject->SetActive(false);
  DB::SetMusicVolume(0.9f);
  // Stays at 0 from the last change it heard while active.
  EXPECT_FLOAT_EQ(music->source->volume(), 0);
  EXPECT_FLOAT_EQ(sfx->Source_bg->volume(), 0.9f);
}

TEST_F(Sound, ShopMusicPicksOneTrackAtRandom) {
  auto pick = [&](std::vector<engine::AudioClipRef> tracks, unsigned seed) {
    // Seeding before each start makes the pick repeatable for a given seed.
    engine::Random::Seed(seed);
    auto* music = WithSources("ShopMusic", 1)->AddComponent<ShopMusic>();
    music->shopMusicClips = std::move(tracks);
    StepFrames(1);
    // An empty name means that no clip was chosen, as with the empty track list below.
    return music->source->clip ? music->source->clip->name : std::string();
  };
  // A single track is chosen every day.
  for (unsigned seed : {1u, 2u, 3u}) EXPECT_EQ(pick({Clip("Only")}, seed), "Only");
  std::set<std::string> chosen;
  // Twenty seeds have to reach all three tracks between them; a set ignores the repeats.
  for (unsigned seed = 1; seed <= 20; ++seed) chosen.insert(pick({Clip("A"), Clip("B"), Clip("C")}, seed));
  EXPECT_EQ(chosen.size(), 3u);
  EXPECT_EQ(pick({}, 1), "");
}

TEST_F(Sound, EverySlotCanBeFilledFromTheRegisteredSounds) {
  // Each slot pairs a name with a pointer to an SFX member. All names are registered first, since
  // the load below fills the slots in one go.
  for (const SFX::ClipSlot& slot : SFX::ClipSlots())
    engine::AudioClips::Register(Clip(std::string(slot.name)));
  sfx->LoadRegisteredClips();
  for (const SFX::ClipSlot& slot : SFX::ClipSlots()) {
    ASSERT_TRUE(sfx->*slot.clip) << slot.name;
    EXPECT_EQ((sfx->*slot.clip)->name, slot.name);
  }
  // Names the member directly: the loop above goes through the slot table only and would not
  // notice a name paired with the wrong member.
  EXPECT_EQ(sfx->thiefBatHit_clip->name, "thiefBatHit_clip");
  // The registry is global, so it is emptied to keep these clips out of later tests.
  engine::AudioClips::Clear();
}

}  // namespace
