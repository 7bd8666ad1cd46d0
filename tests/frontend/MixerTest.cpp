/*
 * Checks the path of sound from the engine to the output: AudioBridge copies the engine's voices
 * into the Mixer, and whoever needs samples pulls them from it. Most tests pull by hand, so time
 * advances only by the frames they ask for and the results are exact. The output is interleaved
 * stereo, so frame f has its left sample at out[f * 2] and its right one just after. Play returns
 * a voice id for later calls, with 0 meaning that the clip was refused. Only the last test leaves
 * the pulling to an audio device and has to wait in real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "frontend/audio/AudioBridge.h"
#include "frontend/audio/AudioDevice.h"
#include "frontend/audio/Mixer.h"
#include "tests/support/TestWorld.h"

namespace frontend {
namespace {

// Nothing is validated here, so the tests also use it to make bad clips: no frames, six channels
// or a rate of 0.
engine::AudioClipRef Constant(float value, size_t frames, int channels = 1, int rate = 48000) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "constant";
  clip->samples.assign(frames * static_cast<size_t>(channels), value);
  clip->channels = channels;
  clip->sampleRate = rate;
  return clip;
}

// The buffer starts at -99, a level no mix can give, so a sample that Mix failed to write would
// not pass for silence. Each call moves the playing voices on by `frames`.
std::vector<float> Pull(Mixer& mixer, size_t frames) {
  std::vector<float> out(frames * 2, -99.0f);
  mixer.Mix(out.data(), frames);
  return out;
}

// The 150 frames pulled outlast the clip's 100: frame 99 is the last to sound at 0.5 * 0.5 = 0.25,
// and frame 120 is silent. The voice is gone as soon as that one call returns.
TEST(MixerTest, OneShotPlaysAtItsVolumeThenEnds) {
  Mixer mixer;
  const auto voice = mixer.Play(Constant(0.5f, 100), 0.5f);
  ASSERT_NE(voice, 0u);
  const auto out = Pull(mixer, 150);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], 0.25f);  // mono goes to both sides
  EXPECT_FLOAT_EQ(out[99 * 2], 0.25f);
  EXPECT_FLOAT_EQ(out[120 * 2], 0.0f);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(MixerTest, VoicesAddUpAndTheSumIsClamped) {
  Mixer mixer;
  mixer.Play(Constant(0.4f, 10), 1);
  mixer.Play(Constant(0.4f, 10), 1);
  EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.8f);
  mixer.Play(Constant(0.9f, 10), 1);
  EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 1.0f);
}

TEST(MixerTest, MusicLoopsUntilStoppedAndFollowsItsVolume) {
  Mixer mixer;
  auto clip = std::make_shared<engine::AudioClip>();
  clip->samples = {0.1f, -0.1f, 0.2f, -0.2f};  // stereo, two frames
  clip->channels = 2;
  clip->sampleRate = 48000;
  const auto music = mixer.Play(clip, 1, true);
  auto out = Pull(mixer, 5);
  EXPECT_FLOAT_EQ(out[0], 0.1f);
  EXPECT_FLOAT_EQ(out[1], -0.1f);
  EXPECT_FLOAT_EQ(out[4 * 2], 0.1f);  // wrapped around twice
  // A new volume keeps the playing position and applies in full from the next pull: the right
  // sample is -0.2 * 0.5 = -0.1.
  mixer.SetVolume(music, 0.5f);
  EXPECT_FLOAT_EQ(Pull(mixer, 1)[1], -0.1f);  // frame 5 is the second frame, at half volume
  mixer.Stop(music);
  EXPECT_FALSE(mixer.IsPlaying(music));
  EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.0f);
}

// At half the output rate each output frame advances 0.5 in the clip, giving positions 0, 0.5, 1,
// 1.5, 2 and 2.5. The last lies past the final sample, which must be held rather than faded
// towards zero.
TEST(MixerTest, ClipsAtAnotherRateAreResampled) {
  Mixer mixer(48000);
  auto clip = std::make_shared<engine::AudioClip>();
  clip->sampleRate = 24000;
  clip->samples = {0.0f, 1.0f, 1.0f};
  mixer.Play(clip);
  const auto out = Pull(mixer, 6);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_FLOAT_EQ(out[2], 0.5f);  // halfway between the first two samples
  EXPECT_FLOAT_EQ(out[4], 1.0f);
  EXPECT_FLOAT_EQ(out[5 * 2], 1.0f);  // the clip's 3 frames last 6 output frames
}

// In order: no clip, no frames, three samples that do not divide into stereo frames, more than two
// channels, and a rate of 0. None of them may occupy a voice.
TEST(MixerTest, MalformedClipsAreRefused) {
  Mixer mixer;
  auto odd = std::make_shared<engine::AudioClip>();
  odd->samples = {0.1f, 0.2f, 0.3f};
  odd->channels = 2;
  auto surround = std::make_shared<engine::AudioClip>(*Constant(0.1f, 4, 6));
  EXPECT_EQ(mixer.Play(nullptr), 0u);
  EXPECT_EQ(mixer.Play(Constant(0.1f, 0)), 0u);
  EXPECT_EQ(mixer.Play(odd), 0u);
  EXPECT_EQ(mixer.Play(surround), 0u);
  EXPECT_EQ(mixer.Play(Constant(0.1f, 4, 1, 0)), 0u);
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(MixerTest, ABusyMixerDropsTheOldestOneShotButNeverTheMusic) {
  Mixer mixer;
  const auto music = mixer.Play(Constant(0.0f, 10), 1, true);
  const auto first = mixer.Play(Constant(0.0f, 10));
  // The music and the first one-shot hold two places, so counting from 2 fills the mixer exactly.
  // Nothing is pulled in between, so none of the short clips can end and free a place.
  for (size_t i = 2; i < Mixer::kMaxVoices; ++i) mixer.Play(Constant(0.0f, 10));
  EXPECT_EQ(mixer.voiceCount(), Mixer::kMaxVoices);
  const auto latest = mixer.Play(Constant(0.0f, 10));
  EXPECT_EQ(mixer.voiceCount(), Mixer::kMaxVoices);
  EXPECT_TRUE(mixer.IsPlaying(music));
  EXPECT_FALSE(mixer.IsPlaying(first));
  EXPECT_TRUE(mixer.IsPlaying(latest));
}

class AudioBridgeTest : public testing_support::TestWorld {
 protected:
  // The level the mixer puts out now (every test clip is a constant 0.5).
  float Level() { return Pull(mixer, 1)[0]; }
  // Declared before the bridge, which is constructed from it.
  Mixer mixer;
  AudioBridge bridge{mixer};
};

// Engine calls reach the mixer only through Sync, so every change is followed by one before the
// level is read. The clips last a second, so the few frames pulled here cannot end them.
TEST_F(AudioBridgeTest, MixerFollowsTheEngineVoices) {
  auto* music = engine::NewObject("Music")->AddComponent<engine::AudioSource>();
  music->clip = Constant(0.5f, 48000);
  music->loop = true;
  music->Play();
  auto* effects = engine::NewObject("Effects")->AddComponent<engine::AudioSource>();
  effects->PlayOneShot(Constant(0.5f, 48000), 0.5f);
  auto& audio = world().System<engine::AudioSystem>();
  bridge.Sync(audio);
  EXPECT_EQ(mixer.voiceCount(), 2u);
  EXPECT_FLOAT_EQ(Level(), 0.5f + 0.25f);

  music->SetVolume(0.2f);
  bridge.Sync(audio);
  EXPECT_FLOAT_EQ(Level(), 0.1f + 0.25f);
  bridge.Sync(audio);  // nothing changed: nothing restarts
  EXPECT_EQ(mixer.voiceCount(), 2u);

  music->Stop();
  effects->SetEnabled(false);  // a source switched off stops what it plays
  bridge.Sync(audio);
  EXPECT_EQ(mixer.voiceCount(), 0u);
  EXPECT_FLOAT_EQ(Level(), 0.0f);
}

// SDL_AUDIODRIVER=dummy: a device that pulls the stream in real time without sound.
TEST(AudioDeviceTest, DummyDevicePullsTheMixer) {
  // The final 0 keeps a driver already set in the environment. This must precede the device, which
  // picks its driver when it opens.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Mixer mixer;
  // Declared after the mixer, so the device is destroyed first and cannot pull from a mixer that
  // is gone.
  AudioDevice device(mixer);
  ASSERT_TRUE(device.open());
  const auto voice = mixer.Play(Constant(0.2f, 480));  // 10 ms
  // Waits up to 2 seconds for a 10 ms clip, leaving room for a slow machine, and stops as soon as
  // the voice ends.
  for (int i = 0; i < 200 && mixer.IsPlaying(voice); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

}  // namespace
}  // namespace frontend
