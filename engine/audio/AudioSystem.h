#pragma once
// The sounds of a World: every voice that should be sounding, and a record of what was played.
//
// For the front end's mixer: after each World::Step, read voices(). Every entry has an id that
// stays the same while it sounds, its clip (the shared pointer keeps the samples alive for as
// long as the mixer holds it), the volume to mix it at (source volume, one-shot scale, mute and
// the master volume applied) and whether it loops. A new id starts from the clip's beginning;
// an id that is gone has stopped. The engine follows each voice's time headlessly in real time
// (game speed does not change sound), so non-looping voices leave the list when their clip ends.
//
// For tests: played() lists every play (oldest dropped past kRecordLimit) with its volume.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace engine {

class AudioSource;

using VoiceId = std::uint64_t;

struct Voice {
  VoiceId id = 0;
  AudioClipRef clip;
  float volume = 1;
  bool loop = false;
  // For the engine: who plays it and how far it has got.
  Handle<AudioSource> source;
  float scale = 1;
  bool main = false;
  double time = 0;
};

struct PlayRecord {
  std::string clip;
  std::string source;  // name of the playing object
  float volume = 1;    // as heard: source volume times the one-shot scale
  bool oneShot = false;
  std::uint64_t frame = 0;
};

class AudioSystem : public WorldSystem {
 public:
  static constexpr size_t kRecordLimit = 1024;
  float masterVolume = 1;

  const std::vector<Voice>& voices() const { return voices_; }
  const std::deque<PlayRecord>& played() const { return played_; }
  // The latest play of the clip, or null.
  const PlayRecord* LastPlayed(std::string_view clip) const;
  int PlayCount(std::string_view clip) const;
  void ClearRecord() { played_.clear(); }

  // Used by AudioSource.
  void Start(AudioSource& source, const AudioClipRef& clip, float scale, bool main);
  void StopAll(const AudioSource& source, bool mainOnly);
  const Voice* MainVoice(const AudioSource& source) const;
  void RefreshVolumes(const AudioSource& source);

  void Update(float dt) override;

 private:
  float Effective(const AudioSource& source, float scale) const;
  std::vector<Voice> voices_;
  std::deque<PlayRecord> played_;
  VoiceId lastId_ = 0;
};

}  // namespace engine
