/*
 * Keeps clips by name in one map shared by the whole program; since it holds shared pointers, a
 * clip replaced or cleared lives on while someone still holds it.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {
// std::less<> lets Find search by string_view without building a string.
std::map<std::string, AudioClipRef, std::less<>>& Registry() {
  static std::map<std::string, AudioClipRef, std::less<>> clips;
  return clips;
}
}  // namespace

void AudioClips::Register(AudioClipRef clip) {
  if (!clip || clip->name.empty()) {
    Log::Error("An audio clip needs a name to be registered");
    return;
  }
  Registry()[clip->name] = std::move(clip);
}

AudioClipRef AudioClips::Find(std::string_view name) {
  auto& clips = Registry();
  auto it = clips.find(name);
  return it == clips.end() ? nullptr : it->second;
}

void AudioClips::Clear() { Registry().clear(); }

}  // namespace engine
