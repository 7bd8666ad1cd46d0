/*
 * Keeps a list of playing voices and adds them up into stereo output, resampling each clip to the
 * output rate on the way. Play, Stop and SetVolume change the list while Mix reads and advances it
 * from the audio thread, so `mutex_` guards `voices_` throughout. One-shots leave the list in Mix
 * once they have run out; loops stay until they are stopped.
 */
#include "frontend/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace frontend {

Mixer::VoiceId Mixer::Play(engine::AudioClipRef clip, float volume, bool loop) {
  if (!clip || clip->samples.empty() || (clip->channels != 1 && clip->channels != 2) ||
      clip->sampleRate <= 0 || clip->samples.size() % static_cast<size_t>(clip->channels) != 0) {
    engine::Log::Warning("sound clip '{}' is empty or malformed: not played", clip ? clip->name : "");
    return 0;
  }
  const size_t frames = clip->samples.size() / static_cast<size_t>(clip->channels);
  std::lock_guard lock(mutex_);
  if (voices_.size() >= kMaxVoices) {
    // New voices are appended, so the first one that does not loop is the oldest one-shot.
    auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
    if (oldest == voices_.end()) return 0;  // all music: keep it
    voices_.erase(oldest);
  }
  const VoiceId id = nextId_++;
  // When the counter overflows it skips 0, which stands for no voice.
  if (nextId_ == 0) nextId_ = 1;
  voices_.push_back({id, std::move(clip), frames, 0.0, std::max(volume, 0.0f), loop});
  return id;
}

// The caller must hold `mutex_` and use the pointer only while holding it, since adding or erasing
// voices can move the elements.
Mixer::Voice* Mixer::Find(VoiceId voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  return it == voices_.end() ? nullptr : &*it;
}

void Mixer::Stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::StopAll() {
  std::lock_guard lock(mutex_);
  voices_.clear();
}

void Mixer::SetVolume(VoiceId voice, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->volume = std::max(volume, 0.0f);
}

bool Mixer::IsPlaying(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

size_t Mixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void Mixer::Mix(float* out, size_t frames) {
  std::fill(out, out + frames * 2, 0.0f);
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    const engine::AudioClip& clip = *v.clip;
    const size_t length = v.frames;
    // Clip frames per output frame: a 24000 Hz clip at 48000 Hz output advances by 0.5.
    const double step = static_cast<double>(clip.sampleRate) / static_cast<double>(outputRate_);
    const auto sample = [&](size_t frame, int channel) {
      // Mono clips have only channel 0, so the minimum feeds the same sample to both sides.
      return clip.samples[frame * static_cast<size_t>(clip.channels) +
                          static_cast<size_t>(std::min(channel, clip.channels - 1))];
    };
    for (size_t f = 0; f < frames; ++f) {
      if (v.position >= static_cast<double>(length)) {
        if (!v.loop) break;
        // Keeps the fraction past the end so the loop does not drift: position 100.5 in a clip of
        // 100 frames becomes 0.5.
        v.position = std::fmod(v.position, static_cast<double>(length));
      }
      // Linear interpolation between neighbouring frames (wrapping for loops).
      const auto i = static_cast<size_t>(v.position);
      const float t = static_cast<float>(v.position - static_cast<double>(i));
      // The last frame of a one-shot has no neighbour and blends with itself, which keeps the read
      // inside the clip.
      const size_t next = i + 1 < length ? i + 1 : (v.loop ? 0 : i);
      for (int c = 0; c < 2; ++c) {
        const float s = sample(i, c) + (sample(next, c) - sample(i, c)) * t;
        out[f * 2 + static_cast<size_t>(c)] += s * v.volume;
      }
      v.position += step;
    }
  }
  std::erase_if(voices_,
                [](const Voice& v) { return !v.loop && v.position >= static_cast<double>(v.frames); });
  // Clamped after all voices are added, since several loud ones can sum to more than 1.
  for (size_t k = 0; k < frames * 2; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
}

}  // namespace frontend
