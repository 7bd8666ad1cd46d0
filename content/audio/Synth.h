#pragma once
// The toolkit every sound of the game is made with: table oscillators with pitch glides and
// vibrato, seeded noise through a sweeping filter, envelopes, and a track the notes are mixed
// into. Everything is computed from its parameters and seeds alone, so a sound comes out the
// same on every run and machine.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content::synth {

inline constexpr int kEffectRate = 44100;
// Music carries nothing above a few kHz; half the rate halves its start-up cost.
inline constexpr int kMusicRate = 22050;

// White noise in -1..1 from a 32-bit linear congruential generator.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1;
  }

 private:
  std::uint32_t state_;
};

// One cycle of a waveform made of harmonics (amplitudes of the 1st, 2nd, ... partial), read with
// linear interpolation: a tone costs one lookup a sample however rich it is.
class Wavetable {
 public:
  static constexpr int kSize = 1024;
  explicit Wavetable(std::initializer_list<float> harmonics);
  static const Wavetable& Sine();
  // `phase` in cycles, 0..1.
  float At(double phase) const;

 private:
  std::vector<float> table_;  // kSize + 1 entries: the first repeated at the end
};

// Linear rise (a few milliseconds keep the start from clicking), exponential fall towards
// `sustain` with time constant `decay` (0 holds the level), linear fade over the last `release`.
struct Envelope {
  float attack = 0.004f;
  float decay = 0;
  float sustain = 0;
  float release = 0.01f;
};

struct Tone {
  const Wavetable* wave = &Wavetable::Sine();
  float freq = 440;
  float endFreq = 0;  // glides exponentially to it over the note; 0 keeps `freq`
  float amp = 0.5f;
  float vibratoHz = 0;
  float vibratoDepth = 0;  // relative to the pitch
  Envelope env;
};

enum class FilterMode { LowPass, BandPass, HighPass };

// Noise through a state-variable filter whose cutoff may sweep over the burst.
struct NoiseBurst {
  float amp = 0.5f;
  FilterMode mode = FilterMode::BandPass;
  float cutoff = 1000;
  float endCutoff = 0;  // 0 keeps `cutoff`
  float resonance = 1;  // 0.5 (wide) .. 4 (narrow) for the band pass
  std::uint32_t seed = 1;
  Envelope env;
};

// The MIDI note number's pitch: 69 is A 440 Hz.
float NoteHz(int midi);

// A mono buffer that notes and noise are mixed into. A looping track wraps what runs past its end
// round to its start, so it repeats without a seam.
class Track {
 public:
  Track(int sampleRate, float seconds, bool loops = false);
  int sampleRate() const { return rate_; }
  float seconds() const;

  void AddTone(float start, float length, const Tone& tone);
  void AddNoise(float start, float length, const NoiseBurst& burst);

  // The finished clip: a one-shot loses any DC offset and fades at its edges; then the whole is
  // scaled so that its loudest sample is `peak`.
  engine::AudioClipRef Finish(std::string name, float peak) &&;

 private:
  class Cursor;
  int rate_;
  bool loops_;
  std::vector<float> samples_;
};

}  // namespace content::synth
