/*
 * Mixes tones and filtered noise into one float buffer and turns it into an audio clip. A note
 * converts its times to samples, then multiplies an envelope by an oscillator or filter output and
 * adds the result through a cursor that knows where the track ends or wraps. Because samples are
 * added, notes may overlap and come in any order. Finishing must come last: it measures the whole
 * mix and moves the buffer out of the track.
 */
#include "content/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace content::synth {

namespace {

// Steps one envelope along a note of `count` samples, without a division per sample.
class EnvelopeCursor {
 public:
  // Attack and release last at least one sample, which keeps the divisions finite. With 1000
  // samples and a 441-sample release the fade starts after sample 559 and leaves 1/441 on the last
  // one; a note shorter than its release fades from the start and ends before reaching zero.
  EnvelopeCursor(const Envelope& env, long count, int rate)
      : riseStep_(1 / std::max(1.0f, env.attack * static_cast<float>(rate))),
        fadeStep_(1 / std::max(1.0f, env.release * static_cast<float>(rate))),
        fadeFrom_(count - static_cast<long>(std::max(1.0f, env.release * static_cast<float>(rate)))),
        sustain_(env.sustain),
        fall_(env.decay > 0 ? std::exp(-1.0f / (env.decay * static_cast<float>(rate))) : 1.0f) {}

  float Next() {
    const float level = rise_ * fade_ * (sustain_ + (1 - sustain_) * decay_);
    rise_ = std::min(1.0f, rise_ + riseStep_);
    if (++i_ > fadeFrom_) fade_ = std::max(0.0f, fade_ - fadeStep_);
    decay_ *= fall_;
    return level;
  }

 private:
  float riseStep_, fadeStep_;
  long fadeFrom_;
  float sustain_, fall_;
  long i_ = 0;
  float rise_ = 0, fade_ = 1, decay_ = 1;
};

// Rounds to the nearest sample and turns negative times into 0, so a count is never below zero, as
// the clamp in Room requires.
long Samples(float seconds, int rate) {
  return std::max(0L, std::lround(static_cast<double>(seconds) * rate));
}

// Per-sample factor of an exponential glide from `from` to `to` over `count` samples.
double Glide(float from, float to, long count) {
  if (to <= 0 || from <= 0 || count <= 1) return 1;
  // There are count - 1 steps between count samples: 100 to 400 over 3 samples gives a factor of
  // 2, so 100, 200, 400.
  return std::pow(static_cast<double>(to) / from, 1.0 / static_cast<double>(count - 1));
}

}  // namespace

Wavetable::Wavetable(std::initializer_list<float> harmonics) : table_(kSize + 1, 0.0f) {
  for (int i = 0; i < kSize; ++i) {
    const double x = 2 * std::numbers::pi * i / kSize;
    double sum = 0;
    int partial = 1;
    for (float amp : harmonics) sum += amp * std::sin(x * partial++);
    table_[static_cast<size_t>(i)] = static_cast<float>(sum);
  }
  float peak = 0;
  for (float v : table_) peak = std::max(peak, std::abs(v));
  if (peak > 0)
    for (float& v : table_) v /= peak;
  // Copied after the scaling, so that At can read entry i + 1 at the last step without wrapping.
  table_[kSize] = table_[0];
}

const Wavetable& Wavetable::Sine() {
  static const Wavetable sine{1};
  return sine;
}

float Wavetable::At(double phase) const {
  if (phase < 0 || phase >= 1) phase -= std::floor(phase);
  const double x = phase * kSize;
  const auto i = static_cast<size_t>(x);
  const float frac = static_cast<float>(x - static_cast<double>(i));
  return table_[i] + frac * (table_[i + 1] - table_[i]);
}

float NoteHz(int midi) { return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f); }

Track::Track(int sampleRate, float seconds, bool loops)
    : rate_(std::max(1, sampleRate)), loops_(loops), samples_(static_cast<size_t>(Samples(seconds, rate_))) {}

float Track::seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(rate_); }

// Where a note's samples go: wraps round a looping track, stops at the end of a one-shot.
class Track::Cursor {
 public:
  Cursor(std::vector<float>& samples, long first, bool loops)
      : samples_(samples), size_(static_cast<long>(samples.size())), loops_(loops) {
    // The remainder of a negative number is negative in C++, hence the second one: -3 in a track
    // of 10 becomes 7.
    index_ = loops && size_ > 0 ? ((first % size_) + size_) % size_ : first;
  }
  // Samples still to come that will be heard.
  long Room(long count) const {
    if (loops_) return size_ > 0 ? count : 0;
    // With 100 samples, a start at 90 and a count of 30 this gives 10; a start past the end gives
    // 0.
    return std::clamp(size_ - index_, 0L, count);
  }
  void Add(float value) {
    if (index_ >= 0) samples_[static_cast<size_t>(index_)] += value;
    if (++index_ == size_ && loops_) index_ = 0;
  }

 private:
  std::vector<float>& samples_;
  long size_;
  bool loops_;
  long index_;
};

void Track::AddTone(float start, float length, const Tone& tone) {
  const long count = Samples(length, rate_);
  Cursor out(samples_, Samples(start, rate_), loops_);
  // The envelope and the glide span the whole count, not just the part that is heard, so a note
  // cut off by the track's end keeps its shape.
  EnvelopeCursor env(tone.env, count, rate_);
  const Wavetable& vibrato = Wavetable::Sine();
  const double glide = Glide(tone.freq, tone.endFreq, count);
  const double vibratoStep = static_cast<double>(tone.vibratoHz) / rate_;
  double step = static_cast<double>(tone.freq) / rate_;
  double phase = 0, vibratoPhase = 0;
  for (long i = 0, heard = out.Room(count); i < heard; ++i) {
    out.Add(tone.amp * env.Next() * tone.wave->At(phase));
    const double wobble = tone.vibratoDepth > 0 ? 1 + tone.vibratoDepth * vibrato.At(vibratoPhase) : 1;
    // Vibrato changes the step and not the phase, so the wave stays continuous: a depth of 0.01
    // moves the pitch by 1% either way.
    phase += step * wobble;
    if (phase >= 1) phase -= std::floor(phase);
    vibratoPhase += vibratoStep;
    if (vibratoPhase >= 1) vibratoPhase -= 1;
    step *= glide;
  }
}

void Track::AddNoise(float start, float length, const NoiseBurst& burst) {
  const long count = Samples(length, rate_);
  Cursor out(samples_, Samples(start, rate_), loops_);
  EnvelopeCursor env(burst.env, count, rate_);
  Noise noise(burst.seed);
  // The state-variable filter stays stable below a sixth of the sample rate.
  const float top = static_cast<float>(rate_) / 6;
  const double glide = Glide(burst.cutoff, burst.endCutoff, count);
  const float damping = 1 / std::max(0.25f, burst.resonance);
  const Wavetable& sine = Wavetable::Sine();
  const auto coefficient = [&](double cutoff) {
    // This is 2 sin(pi * cutoff / rate); At takes cycles, hence the 0.5. At the upper limit, a
    // sixth of the rate, it is 2 sin(30 degrees) = 1.
    return 2 * sine.At(0.5 * std::clamp(static_cast<float>(cutoff), 10.0f, top) / rate_);
  };
  double cutoff = burst.cutoff;
  float f = coefficient(cutoff);
  float low = 0, band = 0;
  for (long i = 0, heard = out.Room(count); i < heard; ++i) {
    // A sweep moves slowly enough to update the filter every few samples.
    if (glide != 1 && i % 16 == 0) f = coefficient(cutoff);
    const float x = noise.Next();
    // The order matters: low takes the previous band, high takes the new low, and band takes the
    // new high.
    low += f * band;
    const float high = x - low - damping * band;
    band += f * high;
    const float filtered = burst.mode == FilterMode::LowPass    ? low
                           : burst.mode == FilterMode::HighPass ? high
                                                                : band * damping;
    out.Add(burst.amp * env.Next() * filtered);
    cutoff *= glide;
  }
}

engine::AudioClipRef Track::Finish(std::string name, float peak) && {
  if (loops_) {
    // A constant shift keeps the loop seamless.
    double sum = 0;
    for (float v : samples_) sum += v;
    const float mean = samples_.empty() ? 0 : static_cast<float>(sum / static_cast<double>(samples_.size()));
    for (float& v : samples_) v -= mean;
  } else {
    // A high pass at about 20 Hz, then short fades so the clip starts and stops at rest.
    const float keep = 1 - 2 * std::numbers::pi_v<float> * 20 / static_cast<float>(rate_);
    float previousIn = 0, previousOut = 0;
    for (float& v : samples_) {
      // A constant input cancels out in the difference, and what is left of the output shrinks by
      // keep on each sample, about 0.997 at 44100 Hz.
      const float out = v - previousIn + keep * previousOut;
      previousIn = v;
      v = previousOut = out;
    }
    const size_t fadeIn = std::min(samples_.size(), static_cast<size_t>(rate_ / 1000));
    const size_t fadeOut = std::min(samples_.size(), static_cast<size_t>(rate_ / 125));
    for (size_t i = 0; i < fadeIn; ++i) samples_[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (size_t i = 0; i < fadeOut; ++i)
      samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
  }
  // Measured after the filter and the fades, as both change the peak. A silent track keeps its
  // zeros.
  float loudest = 0;
  for (float v : samples_) loudest = std::max(loudest, std::abs(v));
  if (loudest > 0)
    for (float& v : samples_) v *= peak / loudest;

  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = rate_;
  clip->samples = std::move(samples_);
  return clip;
}

}  // namespace content::synth
