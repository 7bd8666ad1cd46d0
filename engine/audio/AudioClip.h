#pragma once
// A sound: PCM samples, floats in -1..1, interleaved by channel. Clips are made at start-up (the
// content synthesizes every sound) and found by name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;

  float length() const {
    return sampleRate > 0 && channels > 0
               ? static_cast<float>(samples.size() / static_cast<size_t>(channels)) /
                     static_cast<float>(sampleRate)
               : 0;
  }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

struct AudioClips {
  // Replaces a clip of the same name.
  static void Register(AudioClipRef clip);
  // The clip of that name, or null.
  static AudioClipRef Find(std::string_view name);
  static void Clear();
};

}  // namespace engine
