/*
 * Forwards playback to the world's AudioSystem, which holds the voices, while the component keeps
 * only its settings. Playing state and time are read from the main voice, so once that voice is
 * gone the source reads as stopped at 0.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
AudioSystem& SystemOf(const Component& c) { return c.gameObject().world().System<AudioSystem>(); }
}  // namespace

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  SystemOf(*this).RefreshVolumes(*this);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { SystemOf(*this).StopAll(*this, false); }

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  AudioSystem& audio = SystemOf(*this);
  // Comes before the clip check, so Play without a clip still ends the old main sound; one-shots
  // carry on.
  audio.StopAll(*this, true);
  if (!clip) {
    Log::Warning("\"{}\" was asked to play with no clip", gameObject().name);
    return;
  }
  audio.Start(*this, clip, 1, true);
}

void AudioSource::Stop() { SystemOf(*this).StopAll(*this, true); }

bool AudioSource::isPlaying() const { return SystemOf(*this).MainVoice(*this) != nullptr; }

float AudioSource::time() const {
  const Voice* v = SystemOf(*this).MainVoice(*this);
  return v ? static_cast<float>(v->time) : 0;
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
  if (!isActiveAndEnabled() || !oneShot) return;
  // A negative scale becomes 0, but there is no upper limit: 2 doubles the source's volume.
  SystemOf(*this).Start(*this, oneShot, volumeScale < 0 ? 0 : volumeScale, false);
}

}  // namespace engine
