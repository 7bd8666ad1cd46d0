#pragma once
// The SDL audio device that pulls the mixer's stream. Without a device (no sound card, or
// SDL_AUDIODRIVER=dummy) the game runs silently; nothing else changes.
#include <memory>

#include "frontend/audio/Mixer.h"

namespace frontend {

class AudioDevice {
 public:
  // Opens the default device; `open()` tells whether one was found.
  explicit AudioDevice(Mixer& mixer);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool open() const { return device_ != 0; }
  // Stops pulling while the game is paused in the background.
  void SetPaused(bool paused);

 private:
  static void Callback(void* self, unsigned char* stream, int bytes);
  Mixer& mixer_;
  unsigned device_ = 0;
  bool startedAudio_ = false;
};

}  // namespace frontend
