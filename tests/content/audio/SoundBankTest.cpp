/*
 * Synthesizes the whole sound bank and measures the samples themselves, then tests the
 * synthesizer's Track on short tones with known results. The bank tests cover level, length, clean
 * ends, the complete set of names and repeatability. Pitch is measured by counting zero crossings,
 * so the tone tests need no reference recordings. Music and effects have different rules, and
 * IsMusic decides by name which apply.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/audio/SoundBank.h"
#include "content/audio/Synth.h"
#include "game/settings/SFX.h"

namespace {

using content::synth::Track;

const std::vector<engine::AudioClipRef>& Bank() {
  // Built on first use and then shared by the tests, so the synthesis is not repeated for each of
  // them.
  static const std::vector<engine::AudioClipRef> bank = content::SynthesizeSounds();
  return bank;
}

bool IsMusic(const std::string& name) {
  const auto& tracks = content::kShopMusicTracks;
  return name == content::kMenuMusic || std::find(tracks.begin(), tracks.end(), name) != tracks.end();
}

// Upward zero crossings in [from, to) seconds, as cycles per second.
float Pitch(const engine::AudioClip& clip, float from, float to) {
  const auto first = static_cast<size_t>(from * static_cast<float>(clip.sampleRate));
  const auto last = static_cast<size_t>(to * static_cast<float>(clip.sampleRate));
  int crossings = 0;
  // Starts one sample late because each step looks back at the one before. A 440 Hz tone crosses
  // about 352 times in 0.8 s, and 352 / 0.8 gives 440; one crossing more or less shifts the result
  // by 1.25 Hz.
  for (size_t i = first + 1; i < last; ++i)
    if (clip.samples[i - 1] < 0 && clip.samples[i] >= 0) ++crossings;
  return static_cast<float>(crossings) / (to - from);
}

TEST(SoundBank, EveryClipIsAWellFormedQuietSound) {
  for (const engine::AudioClipRef& clip : Bank()) {
    SCOPED_TRACE(clip->name);
    ASSERT_FALSE(clip->samples.empty());
    EXPECT_EQ(clip->channels, 1);
    double sum = 0;
    float peak = 0;
    bool finite = true;
    for (float v : clip->samples) {
      // Kept apart from the peak, because std::max(peak, NaN) returns the peak and would hide a
      // bad sample.
      finite = finite && std::isfinite(v);
      peak = std::max(peak, std::abs(v));
      sum += v;
    }
    ASSERT_TRUE(finite);
    EXPECT_LE(peak, 0.8f);
    EXPECT_GT(peak, 0.1f) << "audible";
    EXPECT_LT(std::abs(sum / static_cast<double>(clip->samples.size())), 0.01) << "no DC offset";
    const float first = clip->samples.front(), last = clip->samples.back();
    if (IsMusic(clip->name)) {
      EXPECT_GE(clip->length(), 2.0f);
      EXPECT_LE(clip->length(), 25.0f);
      // The first sample follows the last when the clip loops, so a larger step between them would
      // be heard as a click.
      EXPECT_LT(std::abs(last - first), 0.05f) << "loops without a jump";
    } else {
      EXPECT_LE(clip->length(), 3.0f);
      EXPECT_LT(std::abs(first), 0.01f) << "starts at rest";
      EXPECT_LT(std::abs(last), 0.01f) << "ends at rest";
    }
  }
}

TEST(SoundBank, HoldsEverySlotOfTheSoundPlayerAndEveryOtherSoundOnce) {
  // A multiset keeps duplicates, so a clip made twice shows up as a count of 2.
  std::multiset<std::string> names;
  for (const engine::AudioClipRef& clip : Bank()) names.insert(clip->name);
  std::vector<std::string> wanted{content::kDoorOpenSound, content::kDoorCloseSound, content::kRightFootSound,
                                  content::kLeftFootSound, content::kTruckSound};
  wanted.insert(wanted.end(), content::kShopMusicTracks.begin(), content::kShopMusicTracks.end());
  for (const game::SFX::ClipSlot& slot : game::SFX::ClipSlots()) wanted.emplace_back(slot.name);
  for (const std::string& name : wanted) EXPECT_EQ(names.count(name), 1u) << name;
  // With each wanted name found once, equal sizes leave no room for a clip that nothing asks for.
  EXPECT_EQ(names.size(), wanted.size());
}

TEST(SoundBank, SynthesizedTwiceIsTheSameSound) {
  const std::vector<engine::AudioClipRef> again = content::SynthesizeSounds();
  ASSERT_EQ(again.size(), Bank().size());
  for (size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i]->name, Bank()[i]->name);
    // Compared exactly, without a tolerance: noise that differs from one run to the next would
    // fail here.
    EXPECT_TRUE(again[i]->samples == Bank()[i]->samples) << again[i]->name;
  }
}

TEST(SynthTrack, ATonePlaysAtItsPitchAndGlidesToItsEndPitch) {
  Track steady(44100, 1);
  steady.AddTone(0, 1, {.freq = 440, .amp = 0.5f, .env = {}});
  const engine::AudioClipRef a = std::move(steady).Finish("a", 0.5f);
  EXPECT_NEAR(Pitch(*a, 0.1f, 0.9f), 440, 3);
  // Note 81 is twelve semitones above note 69, the 440 Hz A, and so has twice its frequency.
  EXPECT_NEAR(content::synth::NoteHz(81), 880, 0.01f);

  Track glide(44100, 1);
  glide.AddTone(0, 1, {.freq = 200, .endFreq = 800, .amp = 0.5f, .env = {}});
  const engine::AudioClipRef g = std::move(glide).Finish("g", 0.5f);
  // Exponential: the middle of the glide is at the geometric mean.
  EXPECT_NEAR(Pitch(*g, 0.0f, 0.1f), 215, 15);
  // The pitch at time t is 200 * 4^t: about 214 Hz at 0.05 s, 400 at 0.5 and 746 at 0.95. The
  // windows are 0.1 s long, so each crossing counts for 10 Hz and the tolerances are wide.
  EXPECT_NEAR(Pitch(*g, 0.45f, 0.55f), 400, 20);
  EXPECT_NEAR(Pitch(*g, 0.9f, 1.0f), 750, 40);
}

TEST(SynthTrack, ALoopingTrackCarriesANotesTailRoundToItsStart) {
  const auto ringing = [](bool loops) {
    Track t(1000, 1, loops);
    // The note runs from 0.8 s to 1.3 s in a track of 1 s, so 0.3 s of it hang over the end. Full
    // sustain without decay keeps that part loud.
    t.AddTone(0.8f, 0.5f, {.freq = 50, .amp = 0.5f, .env = {.decay = 0, .sustain = 1}});
    return std::move(t).Finish("t", 0.5f);
  };
  const engine::AudioClipRef looped = ringing(true), cut = ringing(false);
  float headLooped = 0, headCut = 0;
  // At 1000 samples a second these are the first 0.2 s, inside the wrapped tail and well before
  // the note's own start at sample 800. In the track that does not loop they must be pure silence.
  for (size_t i = 0; i < 200; ++i) {
    headLooped = std::max(headLooped, std::abs(looped->samples[i]));
    headCut = std::max(headCut, std::abs(cut->samples[i]));
  }
  EXPECT_GT(headLooped, 0.3f) << "the last 0.3 s of the note sound at the start";
  EXPECT_EQ(headCut, 0.0f);
}

}  // namespace
