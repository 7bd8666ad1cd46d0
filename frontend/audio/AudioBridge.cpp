/*
 * Compares the engine's voices with those already started and stamps each one it meets with the
 * current pass number, so that entries with an older stamp can be stopped.
 */
#include "frontend/audio/AudioBridge.h"

namespace frontend {

void AudioBridge::Sync(const engine::AudioSystem& audio) {
  ++sync_;
  for (const engine::Voice& v : audio.voices()) {
    auto it = playing_.find(v.id);
    if (it == playing_.end()) {
      // A clip the mixer refuses is kept with voice 0, so it is not tried again on each pass.
      playing_.emplace(v.id, Playing{mixer_.Play(v.clip, v.volume, v.loop), v.volume, sync_});
      continue;
    }
    it->second.seen = sync_;
    if (it->second.volume != v.volume) {
      mixer_.SetVolume(it->second.voice, v.volume);
      it->second.volume = v.volume;
    }
  }
  std::erase_if(playing_, [&](const auto& entry) {
    if (entry.second.seen == sync_) return false;
    mixer_.Stop(entry.second.voice);
    return true;
  });
}

}  // namespace frontend
