// The music: short looping pieces of soft chords, bass and a melody, quiet enough to serve under
// the shop's sounds. Notes ring on past the loop's end into its start, so each piece repeats
// without a seam.
#include <array>
#include <span>
#include <vector>

#include "content/audio/Recipes.h"
#include "content/audio/SoundBank.h"
#include "content/audio/Synth.h"

namespace content::synth {

namespace {

// Music stays well below the effects: the music volume scales it further.
constexpr float kMusicPeak = 0.55f;

struct Instrument {
  Wavetable wave;
  Envelope env;
  float amp;
  float tail;  // seconds a note rings after its written length
  float vibratoHz = 0;
  float vibratoDepth = 0;
};

const Instrument& ElectricPiano() {
  static const Instrument i{.wave = Wavetable{1, 0.5f, 0.12f, 0.08f},
                            .env = {.attack = 0.005f, .decay = 0.6f, .sustain = 0.15f, .release = 0.25f},
                            .amp = 0.2f,
                            .tail = 0.5f};
  return i;
}
const Instrument& Bass() {
  static const Instrument i{.wave = Wavetable{1, 0.45f, 0.25f, 0.1f},
                            .env = {.attack = 0.01f, .decay = 0.4f, .sustain = 0.35f, .release = 0.08f},
                            .amp = 0.45f,
                            .tail = 0.05f};
  return i;
}
// A round flute-like lead with a slight vibrato.
const Instrument& Lead() {
  static const Instrument i{.wave = Wavetable{1, 0.15f, 0.06f},
                            .env = {.attack = 0.03f, .decay = 0.5f, .sustain = 0.6f, .release = 0.12f},
                            .amp = 0.3f,
                            .tail = 0.1f,
                            .vibratoHz = 5,
                            .vibratoDepth = 0.006f};
  return i;
}
// Slow to swell: held chords.
const Instrument& Pad() {
  static const Instrument i{.wave = Wavetable{1, 0.3f, 0.2f, 0.1f},
                            .env = {.attack = 0.35f, .decay = 0, .sustain = 1, .release = 0.4f},
                            .amp = 0.12f,
                            .tail = 0.4f};
  return i;
}

struct Note {
  float beat;
  float beats;
  int midi;
};

// Places notes by beat on a track.
class Score {
 public:
  Score(Track& track, float bpm) : track_(track), beat_(60 / bpm) {}

  void Play(const Instrument& in, float beat, float beats, int midi, float velocity = 1) {
    track_.AddTone(beat * beat_, beats * beat_ + in.tail,
                   {.wave = &in.wave,
                    .freq = NoteHz(midi),
                    .amp = in.amp * velocity,
                    .vibratoHz = in.vibratoHz,
                    .vibratoDepth = in.vibratoDepth,
                    .env = in.env});
  }
  void Chord(const Instrument& in, float beat, float beats, std::span<const int> notes, float velocity = 1) {
    for (int midi : notes) Play(in, beat, beats, midi, velocity);
  }
  void Melody(const Instrument& in, std::span<const Note> notes) {
    for (const Note& n : notes) Play(in, n.beat, n.beats, n.midi);
  }
  // A soft shaker or hat: a short burst of high noise.
  void Tick(float beat, float velocity, std::uint32_t seed) {
    track_.AddNoise(beat * beat_, 0.08f,
                    {.amp = 0.08f * velocity,
                     .mode = FilterMode::HighPass,
                     .cutoff = 3500,
                     .seed = seed,
                     .env = {.attack = 0.002f, .decay = 0.02f, .release = 0.01f}});
  }

 private:
  Track& track_;
  float beat_;
};

using Chord3 = std::array<int, 3>;
using Chord4 = std::array<int, 4>;

// Bright and moving, in C: C Am F G C Am Dm G.
engine::AudioClipRef Morning() {
  constexpr float kBpm = 112;
  constexpr int kBars = 8;
  const Chord3 chords[kBars] = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62},
                                {60, 64, 67}, {57, 60, 64}, {57, 62, 65}, {55, 59, 62}};
  const int roots[kBars] = {48, 45, 41, 43, 48, 45, 50, 43};
  const Note melody[] = {
      {0, 1, 76},    {1, 1, 79},       {2, 1.5f, 84}, {3.5f, 0.5f, 83},  // C
      {4, 1.5f, 81}, {5.5f, 0.5f, 79}, {6, 2, 76},                       // Am
      {8, 1, 77},    {9, 1, 81},       {10, 1, 84},   {11, 1, 81},       // F
      {12, 2, 79},   {14, 1, 74},      {15, 1, 77},                      // G
      {16, 1, 76},   {17, 1, 79},      {18, 1, 84},   {19, 1, 88},       // C
      {20, 1, 86},   {21, 1, 84},      {22, 2, 81},                      // Am
      {24, 1, 77},   {25, 1, 81},      {26, 1, 86},   {27, 1, 84},       // Dm
      {28, 2, 83},   {30, 1, 79},      {31, 1, 74},                      // G
  };
  Track track(kMusicRate, kBars * 4 * 60 / kBpm, true);
  Score score(track, kBpm);
  for (int bar = 0; bar < kBars; ++bar) {
    const float b = static_cast<float>(bar * 4);
    score.Chord(ElectricPiano(), b, 2, chords[bar]);
    score.Chord(ElectricPiano(), b + 2.5f, 1.5f, chords[bar], 0.7f);
    score.Play(Bass(), b, 1.5f, roots[bar]);
    score.Play(Bass(), b + 1.5f, 0.5f, roots[bar], 0.6f);
    score.Play(Bass(), b + 2, 2, roots[bar] + 7, 0.9f);
    for (int eighth = 0; eighth < 8; ++eighth)
      score.Tick(b + 0.5f * static_cast<float>(eighth), eighth % 2 ? 0.5f : 1,
                 static_cast<std::uint32_t>(101 + bar * 8 + eighth));
  }
  score.Melody(Lead(), melody);
  return std::move(track).Finish(kShopMusicTracks[0], kMusicPeak);
}

// Slower and warmer, in F, the chords picked out in eighths: Fmaj7 Em7 Dm7 Cmaj7 Bbmaj7 Am7 Gm7 C7.
engine::AudioClipRef Afternoon() {
  constexpr float kBpm = 100;
  constexpr int kBars = 8;
  const Chord4 chords[kBars] = {{65, 69, 72, 76}, {64, 67, 71, 74}, {62, 65, 69, 72}, {60, 64, 67, 71},
                                {58, 62, 65, 69}, {57, 60, 64, 67}, {55, 58, 62, 65}, {60, 64, 67, 70}};
  const int roots[kBars] = {41, 40, 38, 36, 46, 45, 43, 36};
  constexpr int kPattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
  const Note melody[] = {
      {0, 1.5f, 81},  {1.5f, 0.5f, 79},  {2, 2, 81},                // Fmaj7
      {4, 1.5f, 79},  {5.5f, 0.5f, 76},  {6, 2, 74},                // Em7
      {8, 1, 77},     {9, 1, 81},        {10, 2, 84},               // Dm7
      {12, 2, 83},    {14, 2, 79},                                  // Cmaj7
      {16, 1.5f, 86}, {17.5f, 0.5f, 84}, {18, 2, 81},               // Bbmaj7
      {20, 1, 84},    {21, 1, 81},       {22, 2, 76},               // Am7
      {24, 1, 74},    {25, 1, 77},       {26, 1, 82}, {27, 1, 81},  // Gm7
      {28, 2, 79},    {30, 1, 76},       {31, 1, 72},               // C7
  };
  Track track(kMusicRate, kBars * 4 * 60 / kBpm, true);
  Score score(track, kBpm);
  for (int bar = 0; bar < kBars; ++bar) {
    const float b = static_cast<float>(bar * 4);
    for (int eighth = 0; eighth < 8; ++eighth)
      score.Play(ElectricPiano(), b + 0.5f * static_cast<float>(eighth), 0.5f,
                 chords[bar][static_cast<size_t>(kPattern[eighth])], eighth % 2 ? 0.6f : 0.8f);
    score.Play(Bass(), b, 2, roots[bar]);
    score.Play(Bass(), b + 2, 2, roots[bar], 0.7f);
    for (int beat = 0; beat < 4; ++beat)
      score.Tick(b + static_cast<float>(beat) + 0.5f, 0.6f, static_cast<std::uint32_t>(301 + bar * 4 + beat));
  }
  score.Melody(Lead(), melody);
  return std::move(track).Finish(kShopMusicTracks[1], kMusicPeak);
}

// Calm, in G, held chords under a simple tune: G Em C D.
engine::AudioClipRef Menu() {
  constexpr float kBpm = 84;
  constexpr int kBars = 4;
  const Chord3 chords[kBars] = {{55, 59, 62}, {52, 55, 59}, {52, 55, 60}, {50, 54, 57}};
  const int roots[kBars] = {43, 40, 36, 38};
  const Note melody[] = {
      {0, 1, 71},  {1, 1, 74},  {2, 2, 79},                // G
      {4, 1, 76},  {5, 1, 74},  {6, 2, 71},                // Em
      {8, 1, 72},  {9, 1, 76},  {10, 1, 79}, {11, 1, 76},  // C
      {12, 2, 78}, {14, 1, 74}, {15, 1, 69},               // D
  };
  Track track(kMusicRate, kBars * 4 * 60 / kBpm, true);
  Score score(track, kBpm);
  for (int bar = 0; bar < kBars; ++bar) {
    const float b = static_cast<float>(bar * 4);
    score.Chord(Pad(), b, 4, chords[bar]);
    score.Play(Bass(), b, 3, roots[bar], 0.8f);
  }
  score.Melody(Lead(), melody);
  return std::move(track).Finish(kMenuMusic, kMusicPeak);
}

}  // namespace

void AddMusic(std::vector<engine::AudioClipRef>& bank) {
  bank.push_back(Menu());
  bank.push_back(Morning());
  bank.push_back(Afternoon());
}

}  // namespace content::synth
