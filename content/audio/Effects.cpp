// The short sounds: each a few tones and noise bursts. Percussive sounds get a fast attack and an
// exponential fall; tonal ones a soft timbre (few upper partials) so that none of them is shrill.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "content/audio/Recipes.h"
#include "content/audio/SoundBank.h"
#include "content/audio/Synth.h"

namespace content::synth {

namespace {

using FM = FilterMode;

// Wooden bars: the strong fourth partial of a marimba.
const Wavetable& MarimbaWave() {
  // The place in the list is the partial's number: 0.25 in fourth place sounds at four times the
  // note, 2636 Hz for a note of 659 Hz. The table is static because tones are given its address.
  static const Wavetable wave{1, 0, 0, 0.25f};
  return wave;
}
// Odd partials falling fast: a rounded square, a buzzer without the edge.
const Wavetable& SoftSquare() {
  // Partials 1, 3 and 5: a 330 Hz note also sounds at 990 and 1650 Hz.
  static const Wavetable wave{1, 0, 0.3f, 0, 0.12f};
  return wave;
}
const Wavetable& Hollow() {
  static const Wavetable wave{1, 0.35f, 0.15f};
  return wave;
}
// An open "ah" at a man's pitch: the partials near 600 to 1200 Hz carry it.
const Wavetable& LowVoice() {
  // The third partial is the loudest. From the scream's starting pitch of 240 Hz, partials 3 to 5
  // lie at 720, 960 and 1200 Hz.
  static const Wavetable wave{0.5f, 0.6f, 1, 0.9f, 0.7f, 0.55f, 0.3f, 0.2f};
  return wave;
}
const Wavetable& HighVoice() {
  // Here the fundamental is the strongest partial, since the scream that uses it already starts at
  // 560 Hz.
  static const Wavetable wave{1, 0.8f, 0.45f, 0.25f, 0.12f};
  return wave;
}
// Rough, many partials: an engine's note.
const Wavetable& Engine() {
  static const Wavetable wave{1, 0.7f, 0.5f, 0.35f, 0.25f, 0.15f};
  return wave;
}

// With no sustain the sound dies away by itself however long the tone is. Callers mostly ask for
// about five decays, so that little is left to cut off.
Envelope Struck(float decay) { return {.attack = 0.002f, .decay = decay, .sustain = 0, .release = 0.01f}; }
// Full level between attack and release, for sounds that should hold steady or swell.
Envelope Held(float attack, float release) {
  return {.attack = attack, .decay = 0, .sustain = 1, .release = release};
}

// Limits a sound to what is left of the track. In a 0.9 s track a bell at 0.14 s that wants 1.75 s
// gets 0.76 s. The start must lie before the track's end, or the result is zero or negative.
float Rest(const Track& t, float start, float wanted) { return std::min(wanted, t.seconds() - start); }

// A struck bell: inharmonic partials, the higher ones dying first.
void Bell(Track& t, float start, float hz, float amp, float decay) {
  struct Partial {
    float ratio, amp, decay;
  };
  // Ratio, amp and decay are factors on the bell's own values. For 1568 Hz with a decay of 0.3 s,
  // the last partial is at about 8467 Hz, at 0.12 of the strength, with a decay of 0.075 s. The
  // first element names its type so that the bare lists after it can be read as Partial.
  for (const Partial& p : {Partial{1, 1, 1}, {2.0f, 0.45f, 0.6f}, {2.76f, 0.3f, 0.45f}, {5.4f, 0.12f, 0.25f}})
    t.AddTone(start, Rest(t, start, 5 * decay * p.decay),
              {.freq = hz * p.ratio, .amp = amp * p.amp, .env = Struck(decay * p.decay)});
}

// Small metal: a coin, a hanger, a lid.
void Clink(Track& t, float start, float hz, float amp, float decay) {
  // Dividing the decay by the ratio makes higher partials shorter: at 2600 Hz and 0.08 s the top
  // one is 8060 Hz and decays in about 0.026 s.
  for (const auto& [ratio, share] : {std::pair{1.0f, 1.0f}, {1.58f, 0.6f}, {2.33f, 0.4f}, {3.1f, 0.25f}})
    t.AddTone(start, Rest(t, start, 5 * decay / ratio),
              {.freq = hz * ratio, .amp = amp * share, .env = Struck(decay / ratio)});
}

void Marimba(Track& t, float start, float hz, float amp, float decay) {
  t.AddTone(start, Rest(t, start, 5 * decay),
            {.wave = &MarimbaWave(), .freq = hz, .amp = amp, .env = Struck(decay)});
}

// A dull blow: a falling low tone under a short noise.
void Thud(Track& t, float start, float hz, float endHz, float amp, float decay) {
  t.AddTone(start, Rest(t, start, 5 * decay),
            {.freq = hz, .endFreq = endHz, .amp = amp, .env = Struck(decay)});
  // The noise follows the tone's pitch, with a cutoff six times as high (780 Hz for a 130 Hz
  // thud), and is both weaker and shorter than the tone.
  t.AddNoise(
      start, Rest(t, start, 4 * decay),
      {.amp = amp * 0.6f, .mode = FM::LowPass, .cutoff = hz * 6, .seed = 5, .env = Struck(decay * 0.6f)});
}

// Paper or plastic: short band-passed noise bursts of varying strength.
void Rustle(Track& t, float start, int bursts, float spacing, float hz, std::uint32_t seed) {
  // One random stream supplies time, strength and cutoff for each burst in turn, so adding or
  // reordering draws changes every rustle.
  Noise strength(seed);
  for (int i = 0; i < bursts; ++i) {
    // The variation scales the distance from the start, so the first burst falls exactly on it and
    // later ones can stray further. With a spacing of 0.05 s, a draw of 0.5 moves burst 4 from 0.2
    // to 0.23 s.
    const float at = start + spacing * static_cast<float>(i) * (1 + 0.3f * strength.Next());
    // A burst at or past the end would have no length left, so the series stops there.
    if (at >= t.seconds()) break;
    // Each burst has its own noise seed, such as 26, 7945 and 15864 for the first three, so they
    // are not copies of one another.
    t.AddNoise(at, Rest(t, at, 0.06f),
               {.amp = 0.6f + 0.4f * strength.Next(),
                .mode = FM::BandPass,
                .cutoff = hz * (1 + 0.25f * strength.Next()),
                .resonance = 0.8f,
                .seed = seed + static_cast<std::uint32_t>(i) * 7919u,
                .env = Struck(0.012f)});
  }
}

// Fills the whole track with a gliding voice, so the recipe's length sets how long the scream
// lasts.
void Scream(Track& t, const Wavetable& voice, float fromHz, float toHz, float vibratoHz) {
  const float length = t.seconds();
  t.AddTone(0, length,
            {.wave = &voice,
             .freq = fromHz,
             .endFreq = toHz,
             .amp = 1,
             .vibratoHz = vibratoHz,
             .vibratoDepth = 0.03f,
             .env = {.attack = 0.025f, .decay = 0.5f, .sustain = 0.5f, .release = 0.25f}});
  // Breath under the voice. Its band sits at five times the starting pitch: 1200 Hz for a start of
  // 240 Hz, 2800 Hz for 560 Hz.
  t.AddNoise(0, length,
             {.amp = 0.12f,
              .mode = FM::BandPass,
              .cutoff = fromHz * 5,
              .seed = 13,
              .env = {.attack = 0.02f, .decay = 0.3f, .sustain = 0.3f, .release = 0.25f}});
}

// The pitch concerns the tone alone; the noise is the same for opening and closing.
void Door(Track& t, float hz) {
  t.AddTone(0, t.seconds(), {.freq = hz, .amp = 0.5f, .env = Struck(0.033f)});
  t.AddNoise(0, t.seconds(),
             {.amp = 0.3f,
              .mode = FM::BandPass,
              .cutoff = 1200,
              .resonance = 0.6f,
              .seed = 7,
              .env = Struck(0.033f)});
}

// A soft footfall: low-passed noise; the feet differ a little in brightness.
void Step(Track& t, float cutoff, std::uint32_t seed) {
  t.AddNoise(0, t.seconds(),
             {.amp = 1, .mode = FM::LowPass, .cutoff = cutoff, .seed = seed, .env = Struck(0.026f)});
}

// One row of the effects table. AddEffects makes a track of the given seconds, lets fill write
// into it and finishes it under the name.
struct Recipe {
  const char* name;
  float seconds;
  // The level handed to Finish. It is separate from the amps inside fill, which set the balance of
  // the parts and may add up to more: a bell's partials sum to 1.87.
  float peak;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*fill)(Track&);
};

// clang-format off
const Recipe kRecipes[] = {
    {"pickBox_clip", 0.18f, 0.5f, [](Track& t) {
       t.AddNoise(0, 0.18f, {.amp = 1, .cutoff = 900, .endCutoff = 600, .resonance = 1.2f, .seed = 21,
                             .env = Struck(0.04f)});
       t.AddTone(0, 0.18f, {.freq = 150, .endFreq = 110, .amp = 0.6f, .env = Struck(0.05f)});
     }},
    {"throwBox_clip", 0.32f, 0.45f, [](Track& t) {
       // Attack and release add up to the full 0.32 s, so the noise swells and fades with no
       // steady part, while the rising cutoff brightens it.
       t.AddNoise(0, 0.32f, {.amp = 1, .cutoff = 500, .endCutoff = 2200, .resonance = 1.5f, .seed = 22,
                             .env = Held(0.12f, 0.2f)});
     }},
    {"openBox_clip", 0.3f, 0.5f, [](Track& t) {
       t.AddNoise(0, 0.2f, {.amp = 1, .cutoff = 1200, .seed = 23, .env = Struck(0.05f)});
       // A second, duller burst 0.08 s later, like the other flap; it ends at 0.28 s, inside the
       // track.
       t.AddNoise(0.08f, 0.2f, {.amp = 0.7f, .cutoff = 800, .seed = 24, .env = Struck(0.05f)});
       t.AddTone(0, 0.3f, {.freq = 260, .endFreq = 340, .amp = 0.3f, .env = Struck(0.08f)});
     }},
    {"closeBox_clip", 0.3f, 0.55f, [](Track& t) { Thud(t, 0, 130, 80, 1, 0.06f); }},
    {"counterEnter_clip", 0.3f, 0.4f, [](Track& t) {
       Marimba(t, 0, 659, 1, 0.08f);
       // Overlaps the first note. It wants 0.45 s and is cut to the 0.23 s that remain.
       Marimba(t, 0.07f, 880, 0.8f, 0.09f);
     }},
    {"cstmrCardPick_clip", 0.12f, 0.4f, [](Track& t) {
       t.AddNoise(0, 0.06f, {.amp = 1, .mode = FM::HighPass, .cutoff = 3000, .seed = 25, .env = Struck(0.012f)});
       t.AddTone(0, 0.1f, {.freq = 1800, .amp = 0.3f, .env = Struck(0.02f)});
     }},
    {"cstmrCashPick_clip", 0.3f, 0.4f, [](Track& t) { Rustle(t, 0, 5, 0.05f, 3000, 26); }},
    {"cardBtn_clip", 0.09f, 0.35f, [](Track& t) {
       t.AddTone(0, 0.07f, {.freq = 1047, .amp = 1, .env = Held(0.003f, 0.02f)});
     }},
    {"coinBtn_clip", 0.35f, 0.4f, [](Track& t) {
       Clink(t, 0, 2600, 1, 0.08f);
       Clink(t, 0.06f, 3100, 0.5f, 0.06f);
     }},
    {"cashBtn_clip", 0.2f, 0.4f, [](Track& t) {
       t.AddNoise(0, 0.12f, {.amp = 1, .cutoff = 1800, .seed = 27, .env = Struck(0.03f)});
       t.AddNoise(0.05f, 0.15f, {.amp = 0.6f, .cutoff = 2600, .resonance = 0.8f, .seed = 28, .env = Struck(0.05f)});
     }},
    {"prodScanned_clip", 0.14f, 0.45f, [](Track& t) {
       // Static for the same reason as the shared waves: the tone takes its address.
       static const Wavetable beep{1, 0, 0.12f};
       t.AddTone(0, 0.12f, {.wave = &beep, .freq = 2350, .amp = 1, .env = Held(0.004f, 0.015f)});
     }},
    {"paymentDone_clip", 0.9f, 0.55f, [](Track& t) {
       Thud(t, 0, 110, 80, 0.6f, 0.03f);
       // The bells come just after the thud, the second one higher and starting while the first
       // still rings.
       Bell(t, 0.05f, 1568, 1, 0.3f);
       Bell(t, 0.14f, 2093, 0.9f, 0.35f);
     }},
    {"prodOnShelf_clip", 0.12f, 0.35f, [](Track& t) {
       Clink(t, 0, 1900, 1, 0.03f);
       t.AddNoise(0, 0.04f, {.amp = 0.4f, .cutoff = 4000, .seed = 29, .env = Struck(0.008f)});
     }},
    {"storagePickup_clip", 0.35f, 0.5f, [](Track& t) {
       t.AddNoise(0, 0.35f, {.amp = 1, .cutoff = 400, .endCutoff = 700, .seed = 30,
                             .env = {.attack = 0.05f, .decay = 0.15f, .release = 0.05f}});
       t.AddTone(0, 0.35f, {.freq = 110, .endFreq = 150, .amp = 0.4f,
                            .env = {.attack = 0.03f, .decay = 0.12f, .release = 0.05f}});
     }},
    {"storagePlace_clip", 0.4f, 0.6f, [](Track& t) {
       Thud(t, 0, 95, 55, 1, 0.1f);
       Clink(t, 0.03f, 900, 0.15f, 0.06f);
     }},
    {"storageRot_clip", 0.25f, 0.4f, [](Track& t) {
       // Three equal clicks: they share one seed, and the last ends at 0.22 s, within the track's
       // 0.25 s.
       for (float at : {0.0f, 0.07f, 0.14f}) {
         t.AddNoise(at, 0.08f, {.amp = 1, .cutoff = 1500, .resonance = 2, .seed = 31, .env = Struck(0.02f)});
         t.AddTone(at, 0.08f, {.freq = 220, .amp = 0.2f, .env = Struck(0.02f)});
       }
     }},
    {"priceLabelSet_clip", 0.3f, 0.4f, [](Track& t) {
       Marimba(t, 0, 1047, 1, 0.1f);
       Marimba(t, 0.09f, 1568, 1, 0.12f);
     }},
    {"priceLabelUpdate_clip", 0.15f, 0.35f, [](Track& t) { Marimba(t, 0, 1319, 1, 0.06f); }},
    {"laptopClick_clip", 0.06f, 0.3f, [](Track& t) {
       t.AddNoise(0, 0.03f, {.amp = 1, .cutoff = 3500, .resonance = 1.5f, .seed = 32, .env = Struck(0.004f)});
       t.AddTone(0, 0.04f, {.freq = 2000, .amp = 0.3f, .env = Struck(0.006f)});
     }},
    {"click_clip", 0.08f, 0.35f, [](Track& t) {
       t.AddTone(0, 0.07f, {.freq = 1400, .endFreq = 1100, .amp = 1, .env = Struck(0.015f)});
       t.AddNoise(0, 0.02f, {.amp = 0.3f, .mode = FM::HighPass, .cutoff = 5000, .seed = 33, .env = Struck(0.003f)});
     }},
    {"addToCartClick_clip", 0.14f, 0.4f, [](Track& t) {
       t.AddTone(0, 0.14f, {.wave = &Hollow(), .freq = 520, .endFreq = 980, .amp = 1,
                            .env = {.attack = 0.003f, .decay = 0.04f, .release = 0.02f}});
     }},
    {"warn_clip", 0.42f, 0.45f, [](Track& t) {
       t.AddTone(0, 0.16f, {.wave = &SoftSquare(), .freq = 330, .amp = 1, .env = Held(0.008f, 0.03f)});
       // The lower second note follows after a gap of 0.04 s and ends at 0.4 s.
       t.AddTone(0.2f, 0.2f, {.wave = &SoftSquare(), .freq = 262, .amp = 1, .env = Held(0.008f, 0.04f)});
     }},
    {"completion_clip", 1.0f, 0.5f, [](Track& t) {
       float at = 0;
       // A rising chord with bells at 0, 0.11, 0.22 and 0.33 s. All keep ringing, and the last has
       // 0.67 s left of the 2 s it asks for.
       for (float hz : {523.0f, 659.0f, 784.0f, 1047.0f}) {
         Bell(t, at, hz, 1, 0.4f);
         at += 0.11f;
       }
     }},
    {"trash_clip", 0.6f, 0.5f, [](Track& t) {
       Rustle(t, 0, 6, 0.045f, 1200, 34);
       // Set after the rustle, whose last burst is due at about 0.225 s, so that the bag is heard
       // before it lands.
       Thud(t, 0.28f, 160, 110, 0.7f, 0.05f);
       Clink(t, 0.3f, 450, 0.4f, 0.15f);
     }},
    {"shopOpCl_clip", 1.1f, 0.5f, [](Track& t) {
       Bell(t, 0, 1760, 1, 0.45f);
       Bell(t, 0.12f, 1480, 0.8f, 0.45f);
     }},
    {"maleScream_clip", 0.65f, 0.6f, [](Track& t) { Scream(t, LowVoice(), 240, 150, 6); }},
    {"femaleScream_clip", 0.65f, 0.6f, [](Track& t) { Scream(t, HighVoice(), 560, 380, 6.5f); }},
    {"thiefBatHit_clip", 0.3f, 0.65f, [](Track& t) {
       t.AddTone(0, 0.3f, {.wave = &Hollow(), .freq = 420, .endFreq = 260, .amp = 1, .env = Struck(0.05f)});
       t.AddNoise(0, 0.08f, {.amp = 0.8f, .cutoff = 1600, .seed = 35, .env = Struck(0.015f)});
       Thud(t, 0, 90, 60, 0.6f, 0.06f);
     }},
    {kDoorOpenSound, 0.25f, 0.5f, [](Track& t) { Door(t, 180); }},
    {kDoorCloseSound, 0.3f, 0.5f, [](Track& t) { Door(t, 110); }},
    {kRightFootSound, 0.11f, 0.3f, [](Track& t) { Step(t, 560, 17); }},
    {kLeftFootSound, 0.11f, 0.3f, [](Track& t) { Step(t, 420, 91); }},
    // The truck pulls up: its engine swells and slows, the brakes hiss, the door shuts.
    {kTruckSound, 2.6f, 0.5f, [](Track& t) {
       // Engine tone and rumble share one envelope and both stop at 2.4 s, so they swell and fade
       // together.
       t.AddTone(0, 2.4f, {.wave = &Engine(), .freq = 48, .endFreq = 36, .amp = 1, .vibratoHz = 11,
                           .vibratoDepth = 0.04f, .env = Held(0.6f, 0.6f)});
       t.AddNoise(0, 2.4f, {.amp = 0.8f, .mode = FM::LowPass, .cutoff = 180, .seed = 36, .env = Held(0.6f, 0.6f)});
       t.AddNoise(1.9f, 0.5f, {.amp = 0.25f, .mode = FM::HighPass, .cutoff = 3000, .seed = 37,
                               .env = {.attack = 0.02f, .decay = 0.2f, .release = 0.1f}});
       // Starts 0.05 s before the engine and the hiss end, so no silence falls between them; it is
       // over by 2.55 s.
       Thud(t, 2.35f, 90, 60, 0.5f, 0.04f);
     }},
};
// clang-format on

}  // namespace

// Appends one clip for each row, in table order. Every effect gets a fresh track, so nothing
// carries over from one to the next.
void AddEffects(std::vector<engine::AudioClipRef>& bank) {
  for (const Recipe& recipe : kRecipes) {
    Track track(kEffectRate, recipe.seconds);
    recipe.fill(track);
    // Finish is called on the moved track, which must not be used afterwards.
    bank.push_back(std::move(track).Finish(recipe.name, recipe.peak));
  }
}

}  // namespace content::synth
