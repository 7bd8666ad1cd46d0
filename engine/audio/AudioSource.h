#pragma once
// Plays clips on an object: one main clip (Play, Stop, loop) and any number of one-shots over it.
// A one-shot sounds at the source's volume times its own scale. Switching the source off stops
// everything it plays.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClipRef clip;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  float volume() const { return volume_; }
  void SetVolume(float volume);

  void OnEnable() override;
  void OnDisable() override;

  // Plays `clip` from its start (again, if it was playing).
  void Play();
  void Stop();
  // The main clip is playing (one-shots do not count).
  bool isPlaying() const;
  // Seconds into the main clip.
  float time() const;
  void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);

 private:
  float volume_ = 1;
};

}  // namespace engine
