#pragma once
// The parts of the sound bank: short effects and the music tracks.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content::synth {

void AddEffects(std::vector<engine::AudioClipRef>& bank);
void AddMusic(std::vector<engine::AudioClipRef>& bank);

}  // namespace content::synth
