#pragma once
// Keeps the mixer sounding what the engine's audio system says should sound: a voice that
// appears starts, one that changes volume follows, one that is gone stops. Called after every
// World step.
#include <unordered_map>

#include "engine/audio/AudioSystem.h"
#include "frontend/audio/Mixer.h"

namespace frontend {

class AudioBridge {
 public:
  explicit AudioBridge(Mixer& mixer) : mixer_(mixer) {}
  void Sync(const engine::AudioSystem& audio);

 private:
  struct Playing {
    Mixer::VoiceId voice;
    float volume;
    std::uint64_t seen;
  };
  Mixer& mixer_;
  std::unordered_map<engine::VoiceId, Playing> playing_;
  std::uint64_t sync_ = 0;
};

}  // namespace frontend
