/*
 * Holds the sounding voices and a bounded log of plays. Start adds a voice, StopAll removes a
 * source's voices, and Update moves them on and drops those that ended or whose source is gone or
 * inactive. MainVoice returns a pointer into voices_, so it must not be kept across calls that add
 * or remove voices.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

float AudioSystem::Effective(const AudioSource& source, float scale) const {
  return source.mute ? 0 : source.volume() * scale * masterVolume;
}

void AudioSystem::Start(AudioSource& source, const AudioClipRef& clip, float scale, bool main) {
  Voice& v = voices_.emplace_back();
  v.id = ++lastId_;
  v.clip = clip;
  v.source.Reset(&source);
  v.scale = scale;
  v.main = main;
  v.loop = main && source.loop;
  v.volume = Effective(source, scale);

  if (played_.size() >= kRecordLimit) played_.pop_front();
  // The logged volume leaves out mute and masterVolume: a muted source at volume 0.5 with scale
  // 0.5 is logged as 0.25, though its voice gets 0.
  played_.push_back(
      {clip->name, source.gameObject().name, source.volume() * scale, !main, Time::frameCount()});
}

void AudioSystem::StopAll(const AudioSource& source, bool mainOnly) {
  std::erase_if(voices_, [&](const Voice& v) { return v.source.get() == &source && (v.main || !mainOnly); });
}

const Voice* AudioSystem::MainVoice(const AudioSource& source) const {
  for (const Voice& v : voices_)
    if (v.main && v.source.get() == &source) return &v;
  return nullptr;
}

void AudioSystem::RefreshVolumes(const AudioSource& source) {
  for (Voice& v : voices_)
    if (v.source.get() == &source) v.volume = Effective(source, v.scale);
}

const PlayRecord* AudioSystem::LastPlayed(std::string_view clip) const {
  for (auto it = played_.rbegin(); it != played_.rend(); ++it)
    if (it->clip == clip) return &*it;
  return nullptr;
}

// Counts only plays still in the log, so the result never exceeds kRecordLimit.
int AudioSystem::PlayCount(std::string_view clip) const {
  int n = 0;
  for (const PlayRecord& r : played_) n += r.clip == clip ? 1 : 0;
  return n;
}

void AudioSystem::Update(float) {
  const double dt = Time::unscaledDeltaTime();
  std::erase_if(voices_, [&](Voice& v) {
    const AudioSource* source = v.source.get();
    if (!source || !source->isActiveAndEnabled()) return true;
    v.time += dt;
    const double length = v.clip->length();
    if (v.time >= length) {
      // A clip of zero length ends even when looping, which also keeps fmod from dividing by 0.
      if (!v.loop || length <= 0) return true;
      // Keeps the overshoot: a clip of length 2 at time 2.5 goes on from 0.5, and a step longer
      // than the whole clip wraps correctly too.
      v.time = std::fmod(v.time, length);
    }
    // Read after the end test, so a change to the source's loop flag first counts at the next
    // update's end test.
    v.loop = v.main && source->loop;
    v.volume = Effective(*source, v.scale);
    return false;
  });
}

}  // namespace engine
