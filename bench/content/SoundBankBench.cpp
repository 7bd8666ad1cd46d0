// Start-up cost of the sounds: every effect and music track is synthesized when the game starts.
#include <benchmark/benchmark.h>

#include "content/audio/SoundBank.h"

namespace {

void BM_SynthesizeSoundBank(benchmark::State& state) {
  size_t samples = 0;
  for (auto _ : state) {
    const std::vector<engine::AudioClipRef> bank = content::SynthesizeSounds();
    samples = 0;
    for (const engine::AudioClipRef& clip : bank) samples += clip->samples.size();
    benchmark::DoNotOptimize(samples);
  }
  state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_SynthesizeSoundBank)->Unit(benchmark::kMillisecond);

}  // namespace
