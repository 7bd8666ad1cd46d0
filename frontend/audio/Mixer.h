#pragma once
// Mixes the engine's clips (mono or stereo PCM floats) into a stereo float stream: one-shots at a volume and
// looping music. Commands come from the game thread, Mix runs on the audio device's thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace frontend {

class Mixer {
 public:
  using VoiceId = std::uint32_t;  // 0 is never a voice
  static constexpr size_t kMaxVoices = 32;

  explicit Mixer(int outputRate = 48000) : outputRate_(outputRate) {}

  // Starts a clip; returns 0 (and plays nothing) for an empty or malformed clip. When every
  // voice is busy the oldest one-shot makes room.
  VoiceId Play(engine::AudioClipRef clip, float volume = 1, bool loop = false);
  void Stop(VoiceId voice);
  void StopAll();
  void SetVolume(VoiceId voice, float volume);
  bool IsPlaying(VoiceId voice) const;
  size_t voiceCount() const;

  // Writes `frames` stereo frames (2 floats each), replacing what is there.
  void Mix(float* out, size_t frames);
  int outputRate() const { return outputRate_; }

 private:
  struct Voice {
    VoiceId id;
    engine::AudioClipRef clip;
    size_t frames = 0;
    double position = 0;  // in the clip's frames
    float volume = 1;
    bool loop = false;
  };
  Voice* Find(VoiceId voice);

  int outputRate_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
};

}  // namespace frontend
