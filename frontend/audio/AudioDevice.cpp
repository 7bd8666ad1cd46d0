/*
 * Opens an SDL output device whose callback thread asks the mixer for samples; any failure leaves
 * `device_` at 0, which the other methods check.
 */
#include "frontend/audio/AudioDevice.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace frontend {

AudioDevice::AudioDevice(Mixer& mixer) : mixer_(mixer) {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      engine::Log::Warning("no audio ({}): the game runs silently", SDL_GetError());
      return;
    }
    // Remembers that this object started the audio subsystem, so the destructor does not shut down
    // one that was already running.
    startedAudio_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = mixer.outputRate();
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &AudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // The mixer's rate and format are required: SDL converts if the hardware differs.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    engine::Log::Warning("no audio device ({}): the game runs silently", SDL_GetError());
    return;
  }
  engine::Log::Info("audio: {} at {} Hz", SDL_GetCurrentAudioDriver(), have.freq);
  // SDL opens devices paused; the callback starts with this call.
  SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
  if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  // SDL counts bytes, the mixer stereo frames of two floats: 8192 bytes are 1024 frames.
  device->mixer_.Mix(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / (2 * sizeof(float)));
}

}  // namespace frontend
