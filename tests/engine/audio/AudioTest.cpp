/*
 * Plays silent clips through one AudioSource and checks what the AudioSystem keeps: a lasting
 * record of plays, and the list of voices sounding now. One-shots and the source's main clip get
 * separate voices, and stepping the world ages them and drops those that have ended.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/TestWorld.h"

namespace {

// At 1000 samples a second the sample count sets the length: 0.25 s gives 250 samples.
engine::AudioClipRef Silence(std::string name, float seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = 1000;
  clip->samples.assign(static_cast<size_t>(seconds * 1000), 0.0f);
  return clip;
}

class Audio : public testing_support::TestWorld {
 protected:
  Audio() {
    engine::GameObject* o = engine::NewObject("Speaker");
    source = o->AddComponent<engine::AudioSource>();
  }
  engine::AudioSystem& audio() { return world().System<engine::AudioSystem>(); }
  engine::AudioSource* source = nullptr;
};

TEST_F(Audio, RecordsWhatWasPlayedAtWhichVolume) {
  auto warn = Silence("warn_clip", 0.2f);
  source->SetVolume(0.8f);
  // The one-shot's scale multiplies the source volume: 0.8 * 0.5 = 0.4. The next call leaves the
  // scale out and plays at 0.8.
  source->PlayOneShot(warn, 0.5f);
  source->PlayOneShot(warn);
  ASSERT_EQ(audio().PlayCount("warn_clip"), 2);
  const engine::PlayRecord* last = audio().LastPlayed("warn_clip");
  ASSERT_NE(last, nullptr);
  EXPECT_FLOAT_EQ(last->volume, 0.8f);
  EXPECT_TRUE(last->oneShot);
  EXPECT_EQ(last->source, "Speaker");
  // The oldest record comes first, so this is the scaled play.
  EXPECT_FLOAT_EQ(audio().played().front().volume, 0.4f);
  EXPECT_EQ(audio().LastPlayed("click_clip"), nullptr);

  // A source that is switched off plays nothing.
  source->SetEnabled(false);
  source->PlayOneShot(warn);
  EXPECT_EQ(audio().PlayCount("warn_clip"), 2);
}

TEST_F(Audio, VoicesLastAsLongAsTheirClipsInRealTime) {
  // At double speed the 0.25 s click would be gone after 0.125 s; it must survive the check at 0.2
  // s and be gone at 0.3 s.
  world().SetTimeScale(2);  // sound does not speed up with the game
  source->PlayOneShot(Silence("click", 0.25f), 0.5f);
  source->clip = Silence("music", 1);
  source->loop = true;
  source->Play();
  ASSERT_EQ(audio().voices().size(), 2u);
  EXPECT_TRUE(source->isPlaying());

  StepSeconds(0.2f);
  ASSERT_EQ(audio().voices().size(), 2u);
  StepSeconds(0.1f);
  ASSERT_EQ(audio().voices().size(), 1u);
  const engine::Voice& music = audio().voices().front();
  EXPECT_EQ(music.clip->name, "music");
  EXPECT_TRUE(music.loop);
  // Copied, because the reference above may not stay valid once the voice list changes.
  const engine::VoiceId id = music.id;

  StepSeconds(1.5f);  // looping: the same voice, wrapped round
  ASSERT_EQ(audio().voices().size(), 1u);
  EXPECT_EQ(audio().voices().front().id, id);
  EXPECT_LT(source->time(), 1);

  // Volume, mute and master volume reach the mix at once or by the next frame.
  source->SetVolume(0.35f);
  EXPECT_FLOAT_EQ(audio().voices().front().volume, 0.35f);
  audio().masterVolume = 0.5f;
  StepFrames(1);
  // The master volume multiplies in at the next frame: 0.35 * 0.5 = 0.175.
  EXPECT_FLOAT_EQ(audio().voices().front().volume, 0.175f);
  // Muting keeps the voice alive at volume 0 instead of ending it.
  source->mute = true;
  StepFrames(1);
  EXPECT_FLOAT_EQ(audio().voices().front().volume, 0);

  // Playing again restarts as a new voice; stopping or switching the object off ends it.
  source->Play();
  ASSERT_EQ(audio().voices().size(), 1u);
  EXPECT_NE(audio().voices().front().id, id);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  source->gameObject().SetActive(false);
  EXPECT_TRUE(audio().voices().empty());

  // Without a loop the main clip ends too.
  source->gameObject().SetActive(true);
  source->loop = false;
  source->Play();
  // Just longer than the 1 s clip; the source is still muted, which does not keep the voice from
  // ending.
  StepSeconds(1.1f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, ClipsAreFoundByName) {
  engine::AudioClips::Register(Silence("completion_clip", 0.1f));
  EXPECT_EQ(engine::AudioClips::Find("completion_clip")->name, "completion_clip");
  EXPECT_FLOAT_EQ(engine::AudioClips::Find("completion_clip")->length(), 0.1f);
  EXPECT_EQ(engine::AudioClips::Find("missing"), nullptr);
  // The registry is reached through static calls, not through the test's world, so it is emptied
  // here.
  engine::AudioClips::Clear();
  EXPECT_EQ(engine::AudioClips::Find("completion_clip"), nullptr);
}

}  // namespace
